/*
 * Poses a chain of bones from weighted blend shapes. Awake must run first: it sizes the weights
 * and captures the local rest pose of the bones, and until then setting a weight is ignored and
 * reading one gives 0. After that, a changed weight makes ApplyPose rebuild the local poses from
 * the stored rest pose.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_TYPE(BlendShapeBone, void, "BlendShapeBone") {
    type.Field("Position", &BlendShapeBone::Position);
    type.Field("Rotation", &BlendShapeBone::Rotation);
}

ENGINE_REGISTER_TYPE(BlendShape, void, "BlendShape") {
    type.Field("Name", &BlendShape::Name);
    type.Field("Bones", &BlendShape::Bones);
}

ENGINE_REGISTER_TYPE(SkinnedMeshRenderer, void, "SkinnedMeshRenderer") {
    type.Field("Bones", &SkinnedMeshRenderer::Bones);
    type.Field("BlendShapes", &SkinnedMeshRenderer::BlendShapes);
}

void SkinnedMeshRenderer::Awake() {
    m_weights.assign(BlendShapes.size(), 0.f);
    m_restPositions.clear();
    m_restRotations.clear();
    for (GameObject* bone : Bones) {
        // A null bone still gets an entry, so that one index means the same bone in Bones and in
        // both rest lists.
        m_restPositions.push_back(bone ? bone->GetTransform().LocalPosition() : Vector3(0));
        m_restRotations.push_back(bone ? bone->GetTransform().LocalRotation() : Quat::Identity());
    }
}

int SkinnedMeshRenderer::GetBlendShapeIndex(const std::string& name) const {
    for (size_t i = 0; i < BlendShapes.size(); ++i)
        if (BlendShapes[i].Name == name) return int(i);
    return -1;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && size_t(index) < m_weights.size() ? m_weights[size_t(index)] : 0.f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || size_t(index) >= m_weights.size()) return;
    if (m_weights[size_t(index)] == weight) return;
    m_weights[size_t(index)] = weight;
    ApplyPose();
}

void SkinnedMeshRenderer::ApplyPose() {
    // Starting from the rest pose instead of the current one keeps repeated changes from piling
    // up. With a Position of (0, 2, 0) at weight 50, k is 0.5 and the bone sits 1 unit from rest.
    for (size_t b = 0; b < Bones.size() && b < m_restPositions.size(); ++b) {
        if (!Bones[b]) continue;
        Vector3 offset(0), turn(0);
        for (size_t s = 0; s < BlendShapes.size(); ++s) {
            if (b >= BlendShapes[s].Bones.size()) continue;
            float k = m_weights[s] / 100.f;
            offset += BlendShapes[s].Bones[b].Position * k;
            turn += BlendShapes[s].Bones[b].Rotation * k;
        }
        Transform& tr = Bones[b]->GetTransform();
        tr.SetLocalPosition(m_restPositions[b] + offset);
        tr.SetLocalRotation(m_restRotations[b] * Quat::Euler(turn));
    }
}

}  // namespace engine
