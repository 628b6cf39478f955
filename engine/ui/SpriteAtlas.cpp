/*
 * Parses the sprite file into Sprite records and keeps them in a map by name. Load checks each
 * member as it reads it and reports the path to a bad one through Content::Fail; finished records
 * go through Add, and Find hands out pointers into the map.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/content/Content.h"
#include "engine/core/FieldCodec.h"

namespace engine {

namespace {
const char* kPath = "UI/Sprites";
}

void SpriteAtlas::Load(Content& content) {
    std::optional<nlohmann::json> doc = content.LoadJson(kPath);
    if (!doc) return;
    const nlohmann::json* sprites = &*doc;
    // An object without a "sprites" member is itself taken as the map of names, so both the
    // wrapped and the bare form load.
    if (doc->is_object() && doc->contains("sprites")) sprites = &(*doc)["sprites"];
    if (!sprites->is_object()) content.Fail(kPath, {}, "expected an object of sprites by name");
    for (auto it = sprites->begin(); it != sprites->end(); ++it) {
        const nlohmann::json& v = it.value();
        if (!v.is_object()) content.Fail(kPath, {"sprites", it.key()}, "a sprite is an object");
        Sprite s;
        s.Name = it.key();
        for (auto f = v.begin(); f != v.end(); ++f) {
            const std::string& key = f.key();
            const nlohmann::json& value = f.value();
            // Fail must not return: the conversions below run straight after these checks and
            // count on the type being right.
            auto fail = [&](const std::string& msg) { content.Fail(kPath, {"sprites", s.Name, key}, msg); };
            if (key == "color") {
                if (!ReadColor(value, s.Color)) fail("expected a colour ([r, g, b, a] or \"#rrggbb\")");
            } else if (key == "shape") {
                // A value that is not a string becomes empty and ends in the same error as an
                // unknown shape.
                std::string shape = value.is_string() ? value.get<std::string>() : "";
                if (shape == "rect")
                    s.Shape = SpriteShape::Rect;
                else if (shape == "roundedRect")
                    s.Shape = SpriteShape::RoundedRect;
                else if (shape == "circle")
                    s.Shape = SpriteShape::Circle;
                else
                    fail("expected \"rect\", \"roundedRect\" or \"circle\"");
            } else if (key == "radius") {
                if (!value.is_number()) fail("expected a number");
                s.CornerRadius = value.get<float>();
            } else if (key == "size") {
                if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
                    fail("expected [width, height]");
                s.Size = {value[0].get<float>(), value[1].get<float>()};
            } else if (key == "picture") {
                if (!value.is_object()) fail("expected an object of picture parameters");
                s.Picture = value;
            } else {
                fail("unknown sprite key");
            }
        }
        Add(std::move(s));
    }
}

// Replaces a sprite already stored under the name. Pointers from Find stay valid through later
// additions, since unordered_map does not move its elements when it grows; after a replacement
// they show the new values.
void SpriteAtlas::Add(Sprite sprite) {
    std::string name = sprite.Name;
    m_sprites[name] = std::move(sprite);
}

const Sprite* SpriteAtlas::Find(const std::string& name) const {
    if (name.empty()) return nullptr;
    auto it = m_sprites.find(name);
    return it == m_sprites.end() ? nullptr : &it->second;
}

}  // namespace engine
