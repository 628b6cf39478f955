#pragma once
// Scene queries and global settings of the physics world (Bullet underneath). The colliders and
// bodies are components (Collider.h, Rigidbody.h); this is what levels and the input routing ask.
//
// Rays hit solid colliders only, never triggers, unless asked. Distances are in world units; a ray
// starting inside a collider does not hit that collider. Layer masks test each collider's own object.

#include <limits>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/math/Math.h"

namespace engine {

class Collider;
class GameObject;

struct RaycastHit {
    Collider* collider = nullptr;  // the collider's own object is collider->GetGameObject()
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
    GameObject* GetGameObject() const;
};

namespace Physics {

inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// The nearest hit along the ray within maxDistance on the layers in layerMask.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
             unsigned layerMask = Layers::Everything, bool hitTriggers = false);
// Every hit, nearest first, one per collider.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                   unsigned layerMask = Layers::Everything, bool hitTriggers = false);

// Pairs and layers that pass through each other; an ignored pair stays ignored while either side is
// disabled, until one of them is destroyed.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
bool GetIgnoreCollision(const Collider& a, const Collider& b);
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);

Vector3 Gravity();
void SetGravity(const Vector3& g);

// Applies transform changes to the physics world now; queries and steps do it on their own.
void SyncTransforms();

}  // namespace Physics

}  // namespace engine
