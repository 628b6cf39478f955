#pragma once
// A root of screen-space UI, and its scaler. Everything below a root canvas is laid out inside the
// screen and drawn over the 3D picture in sibling order (later siblings on top). Several canvases
// are drawn by SortOrder, lower first; an overlay canvas is drawn over every camera canvas. A camera
// canvas (RenderMode Camera with a WorldCamera) is ranked for pointer events against the 3D scene by
// that camera's Depth, so content can put a full-screen touch surface behind 3D touch targets.
// The UI system keeps the list of root canvases; the renderer and hit testing walk it.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Camera;

enum class CanvasRenderMode { Overlay, Camera };

class Canvas : public Component {
  public:
    CanvasRenderMode RenderMode = CanvasRenderMode::Overlay;
    int SortOrder = 0;
    engine::Camera* WorldCamera = nullptr;

    // Pixels per canvas unit: the scaler's factor, or 1 without a scaler.
    float ScaleFactor() const;
    // A canvas with no canvas above it; nested canvases are laid out and drawn as part of their root.
    bool IsRootCanvas() const;
    bool IsCameraCanvas() const;

    void OnEnable() override;
    void OnDisable() override;
};

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Scales a canvas so that a reference resolution fills the screen: the width's and the height's
// ratios are blended geometrically by MatchWidthOrHeight (0 follows the width, 1 the height).
class CanvasScaler : public Component {
  public:
    CanvasScaleMode ScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    float ConstantScaleFactor = 1;
    Vector2 ReferenceResolution{1080, 1920};
    float MatchWidthOrHeight = 0;

    float ComputeScaleFactor(float screenWidth, float screenHeight) const;
};

}  // namespace engine
