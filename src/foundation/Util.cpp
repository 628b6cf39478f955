#include "foundation/Util.h"

#include "engine/physics/Collider.h"

engine::Vector3 Util::GetContactPoint(const engine::Collision& collision, const engine::Vector3& defaultPos) {
    // A collision record without a collider on the other side carries no contact.
    return collision.collider ? collision.point : defaultPos;
}
