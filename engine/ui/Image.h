#pragma once
// A UI picture: a sprite from the atlas by name (none draws a plain rectangle), tinted by Color.
// Filled images draw only FillAmount of the sprite, swept horizontally, vertically or radially from
// FillOrigin; game code drives FillAmount for progress bars and count-downs. A raycast-target image
// with no pointer handler above it blocks pointer events (a touch mask).

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
  public:
    std::string Sprite;
    ImageType Type = ImageType::Simple;
    engine::FillMethod FillMethod = engine::FillMethod::Radial360;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int FillOrigin = 0;
    float FillAmount = 1;
    bool FillClockwise = true;
    bool PreserveAspect = false;

    const std::string& GetSpriteName() const { return Sprite; }
    void SetSprite(std::string name) { Sprite = std::move(name); }
    // The atlas entry, or none for an empty or unknown name.
    const engine::Sprite* GetSprite() const;

    float GetFillAmount() const { return FillAmount; }
    void SetFillAmount(float amount) { FillAmount = Mathf::Clamp01(amount); }
    // The part of a filled horizontal or vertical image that is drawn, in screen pixels; the whole
    // rectangle for other types and methods.
    Rect DrawnScreenRect() const;
    // Resizes the rectangle to the sprite's native size.
    void SetNativeSize();
};

}  // namespace engine
