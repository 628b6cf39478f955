#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
void ScaledSize(const CharacterController& cc, const Vector3& scale, float& r, float& h) {
    Vector3 s = glm::abs(scale);
    r = std::max(1e-3f, std::fabs(cc.Radius) * std::max(s.x, s.z));
    h = std::max(2 * r, std::fabs(cc.Height) * s.y);
}
}  // namespace

btCollisionShape* CharacterController::CreateShape(const Vector3& scale, bool) {
    float r, h;
    ScaledSize(*this, scale, r, h);
    return new btCapsuleShape(r, h - 2 * r);
}

float CharacterController::Volume(const Vector3& scale) const {
    float r, h;
    ScaledSize(*this, scale, r, h);
    return 3.14159265f * r * r * (h - 2 * r + 4.f / 3.f * r);
}

void CharacterController::Slide(Vector3& center, Vector3 motion, bool walking) {
    float cosLimit = std::cos(SlopeLimit * Mathf::Deg2Rad);
    Vector3 remaining = motion;
    for (int iteration = 0; iteration < 4; ++iteration) {
        float dist = glm::length(remaining);
        if (dist < 1e-6f) break;
        Vector3 dir = remaining / dist;
        // Sweep a skin further than asked, so that the capsule ends a skin away from what it meets.
        float reach = dist + SkinWidth;
        PhysicsWorld::SweepHit hit;
        if (!m_world->SweepCharacter(*this, center, center + dir * reach, hit)) {
            center += remaining;
            break;
        }
        float travel = std::clamp(hit.fraction * reach - SkinWidth, 0.f, dist);
        center += dir * travel;
        Vector3 n = hit.normal;
        // Landing on the edge of a step gives a slanted normal; what counts is the face under the edge.
        bool ground = n.y >= cosLimit;
        if (!ground && !walking && motion.y < 0 && n.y > 0) {
            Vector3 inward = Vec3::Normalized(Vector3(-n.x, 0, -n.z));
            Vector3 below;
            ground = m_world->SurfaceBelow(*this, hit.point + inward * 0.02f + Vector3(0, 0.05f, 0), 0.1f,
                                           below) &&
                     below.y >= cosLimit;
        }
        if (ground) {
            m_grounded = true;
            m_flags |= CollidedBelow;
        } else if (n.y < -0.7f) {
            m_flags |= CollidedAbove;
        } else {
            m_flags |= CollidedSides;
        }
        // Coming down onto ground it can stand on, it stops there instead of sliding off edges.
        if (!walking && motion.y < 0 && ground) break;
        Vector3 left = dir * (dist - travel);
        // Walking into a slope too steep to climb: treat it as an upright wall.
        if (walking && n.y < cosLimit) {
            n.y = 0;
            n = Vec3::Normalized(n);
            if (n == Vector3(0)) break;
        }
        remaining = left - n * glm::dot(left, n);
        if (glm::dot(remaining, motion) <= 0) break;  // never slide back against the request
    }
}

unsigned CharacterController::Move(const Vector3& displacement) {
    m_flags = 0;
    Transform& t = GetTransform();
    if (!m_world || !IsActiveAndEnabled()) return 0;
    m_world->SyncTransforms();
    if (!m_shape || !IsInWorld()) {
        t.Translate(displacement);
        return 0;
    }
    Vector3 start = t.TransformPoint(Center);
    Vector3 center = start;
    Vector3 horizontal(displacement.x, 0, displacement.z);
    float up = std::max(displacement.y, 0.f);
    float down = std::max(-displacement.y, 0.f);
    bool walking = glm::dot(horizontal, horizontal) > 1e-12f;
    // Steps: rise by StepOffset, walk, then come down by what was climbed.
    float stepUp = (m_grounded && walking) ? StepOffset : 0;
    m_grounded = false;

    float climbed = 0;
    if (up + stepUp > 0) {
        float y0 = center.y;
        Slide(center, Vector3(0, up + stepUp, 0), false);
        climbed = std::max(0.f, center.y - y0 - up);
    }
    if (walking) Slide(center, horizontal, true);
    float drop = climbed + down;
    if (drop > 0) Slide(center, Vector3(0, -drop, 0), false);
    if (!m_grounded) {
        // Standing within the skin of a floor counts as grounded.
        PhysicsWorld::SweepHit hit;
        float probe = 2 * SkinWidth + 1e-3f;
        if (m_world->SweepCharacter(*this, center, center - Vector3(0, probe, 0), hit) &&
            hit.normal.y >= std::cos(SlopeLimit * Mathf::Deg2Rad)) {
            m_grounded = true;
            m_flags |= CollidedBelow;
        }
    }

    Vector3 moved = center - start;
    t.SetPosition(t.Position() + moved);
    float dt = Time::DeltaTime();
    m_velocity = dt > 0 ? moved / dt : Vector3(0);
    return m_flags;
}

unsigned CharacterController::SimpleMove(const Vector3& speed) {
    float dt = Time::DeltaTime();
    float g = m_world ? std::fabs(m_world->GetGravity().y) : 9.81f;
    m_fallSpeed = m_grounded ? 0 : m_fallSpeed + g * dt;
    return Move(Vector3(speed.x * dt, -std::max(m_fallSpeed, 0.5f) * dt, speed.z * dt));
}

ENGINE_REGISTER_TYPE(CharacterController, Collider, "CharacterController") {
    type.Field("Radius", &CharacterController::Radius, FieldRange::Size());
    type.Field("Height", &CharacterController::Height, FieldRange::Size());
    type.Field("SkinWidth", &CharacterController::SkinWidth, FieldRange::Size());
    type.Field("StepOffset", &CharacterController::StepOffset, FieldRange::Size());
    type.Field("SlopeLimit", &CharacterController::SlopeLimit);
}

}  // namespace engine
