/*
 * Forwards scene queries and physics settings to the PhysicsWorld of the current engine. Each
 * function in the Physics namespace looks the world up again through World(), so no state is kept
 * here. A call made while the engine has no physics world throws std::logic_error instead of
 * giving an empty answer.
 */
#include "engine/physics/Physics.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

GameObject* RaycastHit::GetGameObject() const {
    // A default RaycastHit has no collider, so this gives null for a ray that hit nothing.
    return collider ? &collider->GetGameObject() : nullptr;
}

namespace {
PhysicsWorld& World() {
    auto* w = Engine::Current().GetSystem<PhysicsWorld>();
    if (!w) throw std::logic_error("the engine has no physics world");
    return *w;
}
}  // namespace

namespace Physics {

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, unsigned layerMask, bool hitTriggers) {
    return World().Raycast(ray, hit, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, unsigned layerMask, bool hitTriggers) {
    std::vector<RaycastHit> hits;
    // The world clears and fills this list itself.
    World().RaycastAll(ray, maxDistance, layerMask, hitTriggers, hits);
    return hits;
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    World().IgnoreCollision(a, b, ignore);
}
bool GetIgnoreCollision(const Collider& a, const Collider& b) {
    return World().GetIgnoreCollision(a, b);
}
void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World().IgnoreLayerCollision(layerA, layerB, ignore);
}
bool GetIgnoreLayerCollision(int layerA, int layerB) {
    return World().GetIgnoreLayerCollision(layerA, layerB);
}
Vector3 Gravity() {
    return World().GetGravity();
}
void SetGravity(const Vector3& g) {
    World().SetGravity(g);
}
void SyncTransforms() {
    World().SyncTransforms();
}

}  // namespace Physics

}  // namespace engine
