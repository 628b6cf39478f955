#pragma once
// The named sprites images draw, from the content file "UI/Sprites". There are no image files: a
// sprite is a colour, a shape and a native size, with optional parameters of a simple generated
// picture that the renderer interprets (an icon name, stripes, a gradient):
//
//   {"sprites": {"BtnGreen": {"color": "#40c060", "shape": "roundedRect", "radius": 24, "size": [400, 140]},
//                "Dot":      {"shape": "circle", "size": [32, 32]},
//                "Coin":     {"shape": "circle", "color": "#f0c020", "picture": {"icon": "coin"}}}}
//
// Hit testing uses the sprite's rectangle whatever its shape.

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

#include "engine/math/Math.h"

namespace engine {

class Content;

enum class SpriteShape { Rect, RoundedRect, Circle };

struct Sprite {
    std::string Name;
    engine::Color Color = engine::Color::White();
    SpriteShape Shape = SpriteShape::Rect;
    float CornerRadius = 0;  // pixels, for rounded rectangles
    Vector2 Size{100, 100};  // native size in pixels
    nlohmann::json Picture;  // null when the sprite is a plain shape
};

class SpriteAtlas {
  public:
    // Reads "UI/Sprites"; no file means no sprites. A broken file throws ContentError.
    void Load(Content& content);
    void Add(Sprite sprite);
    // None for an unknown name or an empty one.
    const Sprite* Find(const std::string& name) const;
    size_t Count() const { return m_sprites.size(); }

  private:
    std::unordered_map<std::string, Sprite> m_sprites;
};

}  // namespace engine
