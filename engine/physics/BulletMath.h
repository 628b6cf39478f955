#pragma once
// Conversions between the engine's glm types and Bullet's, for the physics sources only.

#include <btBulletDynamicsCommon.h>

#include "engine/math/Math.h"

namespace engine {

inline btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(const Quaternion& q, const Vector3& p) {
    return btTransform(ToBt(q), ToBt(p));
}

// Bodies without colliders still need a shape; they all share this one.
btCollisionShape* EmptyShape();

}  // namespace engine
