#pragma once
// Draws the screen-space UI tree into a Dear ImGui draw list: each root canvas in the UI system's
// order, its objects in hierarchy order (parents under children, later siblings on top), images as
// their sprite's shape with fills, texts in DejaVu Sans. Also draws the 3D text labels projected to
// the screen and a toast line. GlRenderer calls it once a frame between ImGui's NewFrame and Render.

#include <string>

#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

struct ImDrawList;
struct ImFont;

namespace engine {

class Image;
class Text;
class Transform;
class UISystem;

class UIPainter {
  public:
    // Loads DejaVu Sans (regular and bold) into ImGui's font atlas; ImGui's own font stands in when
    // the files are missing. Call once after ImGui's context exists, before the atlas is built.
    void LoadFonts();

    // Everything under every root canvas, for a screen of the given height in pixels.
    void DrawCanvases(UISystem& ui, ImDrawList& list, float screenHeight);
    // A line of text centred on a point of the screen (pixels from the bottom-left, y up).
    void DrawLabel(ImDrawList& list, const std::string& text, const Vector2& screenPoint, float pixelHeight,
                   const Color& color, float screenHeight);
    // A dark rounded strip near the bottom of the screen with the text in it.
    // A full-screen panel over everything (a shown ad): a title, a line below it, and a close
    // button at the top right when closable. Coordinates in ImGui's top-left pixels.
    void DrawPanel(ImDrawList& list, const std::string& title, const std::string& detail, bool closable,
                   float screenWidth, float screenHeight);
    // Where the panel's close button is, in pixels with the origin at the top left: centre and radius.
    static void PanelCloseButton(float screenWidth, float screenHeight, float& x, float& y, float& radius);
    void DrawToast(ImDrawList& list, const std::string& text, float alpha, float screenWidth,
                   float screenHeight);

  private:
    void DrawTree(const Transform& t, const UIFrame& frame);
    void DrawImage(const Image& image, const UIFrame& frame);
    void DrawText(const Text& text, const UIFrame& frame);
    // A filled pie of the rectangle (or the ellipse inside it) from angle start sweeping by sweep
    // radians (counter-clockwise when positive, y up), around centre.
    void DrawFan(const Rect& r, bool ellipse, const Vector2& centre, float start, float sweep,
                 unsigned colour);
    void DrawShape(const Rect& r, int shape, float radius, unsigned colour);

    ImDrawList* m_list = nullptr;
    float m_screenHeight = 0;
    ImFont* m_regular = nullptr;
    ImFont* m_bold = nullptr;
};

}  // namespace engine
