#include "minigames/contest/candycarving/CandyPieceShape.h"

#include <cmath>
#include <vector>

#include "engine/core/FieldRange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SplinePath.h"
#include "engine/paint/Paintable.h"
#include "minigames/contest/candycarving/CandyOutline.h"

ENGINE_REGISTER_TYPE(CandyPieceShape, void, "CandyPieceShape") {
    type.Field("Outline", &CandyPieceShape::Outline);
    type.Field("Centre", &CandyPieceShape::Centre);
    type.Field("Radius", &CandyPieceShape::Radius, engine::FieldRange::Size());
    type.Field("Inside", &CandyPieceShape::Inside);
    type.Field("FromAngle", &CandyPieceShape::FromAngle, engine::FieldRange::Between(-360, 720, "an angle"));
    type.Field("ToAngle", &CandyPieceShape::ToAngle, engine::FieldRange::Between(-360, 720, "an angle"));
    type.Field("Color", &CandyPieceShape::Color);
}

bool CandyPieceShape::Contains(const engine::Vector2& point, const engine::Vector2& centre,
                               bool insideOutline) const {
    if (insideOutline != Inside) return false;
    const engine::Vector2 d = point - centre;
    if (glm::dot(d, d) > Radius * Radius) return false;
    if (ToAngle - FromAngle >= 360) return true;
    float angle = std::atan2(d.y, d.x) * 57.29578f;
    while (angle < FromAngle) angle += 360;
    while (angle >= FromAngle + 360) angle -= 360;
    return angle < ToAngle;
}

void CandyPieceShape::Awake() {
    auto* surface = GetComponent<engine::Paintable>();
    if (!surface || !Outline || !Centre) return;
    const CandyOutline outline(*Outline, *surface);
    const engine::Vector2 centre = surface->ToSurface(Centre->GetTransform().Position()).position;
    const engine::Vector2 size = surface->SurfaceSize();
    const int w = surface->TextureWidth(), h = surface->TextureHeight();
    std::vector<float> crossings;
    for (int y = 0; y < h; ++y) {
        const float v = (float(y) + 0.5f) * size.y / float(h);
        outline.Crossings(v, crossings);
        size_t next = 0;
        bool inside = false;
        for (int x = 0; x < w; ++x) {
            const float u = (float(x) + 0.5f) * size.x / float(w);
            while (next < crossings.size() && crossings[next] <= u) {
                inside = !inside;
                ++next;
            }
            surface->SetPixel(x, y, Contains({u, v}, centre, inside) ? Color : engine::Color::Clear());
        }
    }
}
