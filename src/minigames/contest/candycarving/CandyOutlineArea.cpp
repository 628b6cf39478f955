#include "minigames/contest/candycarving/CandyOutlineArea.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldRange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SplinePath.h"
#include "engine/physics/Collider.h"

using engine::FieldRange;

ENGINE_REGISTER_TYPE(CandyOutlineArea, void, "CandyOutlineArea") {
    type.Field("Outline", &CandyOutlineArea::Outline);
    type.Field("Width", &CandyOutlineArea::Width, FieldRange::Between(0.001, 1000, "a width"));
    type.Field("Thickness", &CandyOutlineArea::Thickness, FieldRange::Between(0.001, 1000, "a thickness"));
    type.Field("Segments", &CandyOutlineArea::Segments, FieldRange::Between(3, 4096, "a count"));
}

void CandyOutlineArea::Awake() {
    if (!Outline || Outline->Length() <= 0) return;
    const int layer = GetGameObject().GetLayer();
    engine::Vector3 last = Outline->EvaluatePosition(0);
    for (int i = 1; i <= Segments; ++i) {
        const engine::Vector3 now = Outline->EvaluatePosition(double(i) / Segments);
        const engine::Vector3 along = now - last;
        const float length = glm::length(along);
        if (length > 1e-6f) {
            engine::GameObject* go = GetEngine().CreateGameObject("Band", &GetTransform());
            // Sized before it enters the physics world.
            go->SetActive(false);
            go->SetLayer(layer);
            go->GetTransform().SetPosition((now + last) * 0.5f);
            go->GetTransform().SetRotation(engine::Quat::LookRotation(along / length));
            // A little longer than the step, so that the band has no cracks at its bends.
            go->AddComponent<engine::BoxCollider>()->Size = {Width, Thickness, length + Width * 0.5f};
            go->SetActive(true);
        }
        last = now;
    }
}
