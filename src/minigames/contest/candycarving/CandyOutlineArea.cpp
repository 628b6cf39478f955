/*
 * Builds one collider ribbon along a spline when the object wakes. Each step adds a vertex on
 * either side of the line and two triangles reaching to the next step, and the child object is
 * switched on once the mesh is whole. A missing or zero-length outline builds nothing.
 */
#include "minigames/contest/candycarving/CandyOutlineArea.h"

#include "engine/core/Engine.h"
#include "engine/math/Math.h"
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
    type.Field("Segments", &CandyOutlineArea::Segments, FieldRange::Between(3, 4096, "a count"));
}

void CandyOutlineArea::Awake() {
    if (!Outline || Outline->Length() <= 0) return;
    // One flat ribbon along the outline, Width across, in this object's space: a single static
    // mesh is far cheaper to build than a collider a step.
    engine::GameObject* go = GetEngine().CreateGameObject("Band", &GetTransform());
    go->SetActive(false);
    go->SetLayer(GetGameObject().GetLayer());
    auto* mesh = go->AddComponent<engine::MeshCollider>();
    const engine::Transform& self = GetTransform();
    for (int i = 0; i < Segments; ++i) {
        const double at = double(i) / Segments;
        const engine::Vector3 p = Outline->EvaluatePosition(at);
        engine::Vector3 side = glm::cross(engine::Vec3::Up, Outline->EvaluateDirection(at));
        // Where the outline runs straight up the cross product vanishes; a zero side pinches the
        // ribbon there instead of normalizing a zero vector.
        side = glm::length(side) > 1e-6f ? glm::normalize(side) * (Width * 0.5f) : engine::Vector3(0);
        mesh->Vertices.push_back(self.InverseTransformPoint(p - side));
        mesh->Vertices.push_back(self.InverseTransformPoint(p + side));
        // The last step joins back to the first: with 64 segments, i = 63 gives a = 126 and b = 0.
        const int a = 2 * i, b = 2 * ((i + 1) % Segments);
        for (int v : {a, a + 1, b, b, a + 1, b + 1}) mesh->Indices.push_back(v);
    }
    go->SetActive(true);
}
