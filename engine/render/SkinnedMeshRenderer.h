#pragma once
// A mesh that bends: a chain of bones (scene objects, each drawn by its own Renderer) and blend
// shapes that move them. Each blend shape gives, for every bone, the offset of its local position
// and the turn of its local rotation (Euler degrees) at a weight of 100; a weight of w moves each
// bone by w / 100 of that from its rest pose, and the shapes' weights add up. The rest pose is the
// bones' pose when the component is created. A bent spear, a drooping branch or a pressed cushion
// is content of this kind:
//
//   {"type": "SkinnedMeshRenderer", "Bones": ["Seg1", "Seg1/Seg2"],
//    "BlendShapes": [{"Name": "Bend", "Bones": [{"Rotation": [-10, 0, 0]}, {"Rotation": [-10, 0, 0]}]}]}
//
// Bones move only when a weight changes, so an idle mesh costs nothing.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

// One bone's share of a blend shape at full weight, added to its rest pose.
struct BlendShapeBone {
    Vector3 Position{0};
    Vector3 Rotation{0};
};

struct BlendShape {
    std::string Name;
    std::vector<BlendShapeBone> Bones;  // by index of SkinnedMeshRenderer::Bones; missing ones stay
};

class SkinnedMeshRenderer : public Component {
  public:
    std::vector<GameObject*> Bones;
    std::vector<BlendShape> BlendShapes;

    int BlendShapeCount() const { return int(BlendShapes.size()); }
    // The index of the shape with that name, or -1.
    int GetBlendShapeIndex(const std::string& name) const;
    // 0 for an index the mesh does not have.
    float GetBlendShapeWeight(int index) const;
    // An index the mesh does not have is ignored.
    void SetBlendShapeWeight(int index, float weight);

    void Awake() override;

  private:
    void ApplyPose();

    std::vector<float> m_weights;
    std::vector<Vector3> m_restPositions;
    std::vector<Quaternion> m_restRotations;
};

}  // namespace engine
