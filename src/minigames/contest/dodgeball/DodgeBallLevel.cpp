/*
 * Prepares the dodger's pose and the turret, then offers the moves that callers drive: Rotate
 * bends the spine, Aim turns the turret towards the head, and PlayerDead gives the body over to
 * physics. Awake has to run first. It records the spine angles from which Rotate measures its
 * limits, and it replaces DollPivot with a new object, the one that Aim turns and PlayerDead
 * measures the blow from.
 */
#include "minigames/contest/dodgeball/DodgeBallLevel.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/FieldRange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/common/RagdollPeople.h"
#include "minigames/contest/dodgeball/Ball1.h"

ENGINE_REGISTER_TYPE(DodgeBallLevel, Level, "DodgeBallLevel") {
    type.Field("PlayerRightArm", &DodgeBallLevel::PlayerRightArm);
    type.Field("PlayerLeftArm", &DodgeBallLevel::PlayerLeftArm);
    type.Field("PlayerRightArmRot", &DodgeBallLevel::PlayerRightArmRot);
    type.Field("PlayerLeftArmRot", &DodgeBallLevel::PlayerLeftArmRot);
    type.Field("PlayerSpine", &DodgeBallLevel::PlayerSpine);
    type.Field("XRotateMax", &DodgeBallLevel::XRotateMax, engine::FieldRange::Between(0, 180, "degrees"));
    type.Field("ZRotateMax", &DodgeBallLevel::ZRotateMax, engine::FieldRange::Between(0, 180, "degrees"));
    type.Field("XRotateFactor", &DodgeBallLevel::XRotateFactor,
               engine::FieldRange::Between(-100000, 100000, "degrees per screen width"));
    type.Field("ZRotateFactor", &DodgeBallLevel::ZRotateFactor,
               engine::FieldRange::Between(-100000, 100000, "degrees per screen width"));
    type.Field("VisualBalls", &DodgeBallLevel::VisualBalls);
    type.Field("Balls", &DodgeBallLevel::Balls);
    type.Field("DollPivot", &DodgeBallLevel::DollPivot);
    type.Field("ShootTarget", &DodgeBallLevel::ShootTarget);
    type.Field("PlayerHead", &DodgeBallLevel::PlayerHead);
    type.Field("DollRotateSpeed", &DodgeBallLevel::DollRotateSpeed,
               engine::FieldRange::Between(0, 1000, "a turn rate factor"));
    type.Field("DodgerPlayer", &DodgeBallLevel::DodgerPlayer);
    type.Field("BallSpeed", &DodgeBallLevel::BallSpeed, engine::FieldRange::Between(0, 1000, "a speed"));
    type.Field("BallNum", &DodgeBallLevel::BallNum, engine::FieldRange::Count());
    type.Operation("PlayerDead", &DodgeBallLevel::PlayerDead);
}

void DodgeBallLevel::Awake() {
    if (PlayerRightArm) PlayerRightArm->GetTransform().SetLocalEulerAngles(PlayerRightArmRot);
    if (PlayerLeftArm) PlayerLeftArm->GetTransform().SetLocalEulerAngles(PlayerLeftArmRot);
    // The starting angles stay fixed as the middle of the allowed range, while m_localEuler holds
    // the current bend.
    if (PlayerSpine) m_playerSpineEuler = PlayerSpine->GetTransform().LocalEulerAngles();
    m_localEuler = m_playerSpineEuler;

    // The turret's own pivot may be turned or scaled in the content: it turns about a clean one.
    if (DollPivot) {
        engine::GameObject* pivot = GetEngine().CreateGameObject("newPivot", &GetTransform());
        engine::Transform& t = pivot->GetTransform();
        t.SetLocalPosition(engine::Vector3(0));
        t.SetLocalRotation(engine::Quat::Identity());
        t.SetLocalScale(engine::Vector3(1));
        // The new pivot is moved into place before the turret is hung under it; moved afterwards,
        // it would carry the turret along.
        t.SetPosition(DollPivot->GetTransform().Position());
        DollPivot->GetTransform().SetParent(&t, true);
        // From here on the field names the new pivot, and the original object follows as its
        // child.
        DollPivot = pivot;
    }
}

// Adds a drag, given in screen widths, to the current bend: dh turns about x and dv about z. With
// XRotateFactor at 100, a dh of 0.1 adds 10 degrees, cut off at XRotateMax either side of the
// starting angle.
void DodgeBallLevel::Rotate(float dh, float dv) {
    if (!PlayerSpine) return;
    float xLo = m_playerSpineEuler.x - XRotateMax, xHi = m_playerSpineEuler.x + XRotateMax;
    float x = std::clamp(m_localEuler.x + XRotateFactor * dh, xLo, xHi);
    // Gives the place within the x range as 0 to 1. Starting at 10 degrees with a maximum of 40,
    // the range is -30 to 50, so 30 degrees gives 60 / 80 = 0.75. An empty range gives 0 instead
    // of dividing by zero.
    RotateXLerp = xHi > xLo ? std::clamp((x - xLo) / (xHi - xLo), 0.f, 1.f) : 0.f;
    float z = std::clamp(m_localEuler.z + ZRotateFactor * dv, m_playerSpineEuler.z - ZRotateMax,
                         m_playerSpineEuler.z + ZRotateMax);
    // The angles are kept here and not read back from the transform, since a rotation can come
    // back as different but equal Euler angles, which would upset the clamping.
    m_localEuler = engine::Vector3(x, m_localEuler.y, z);
    PlayerSpine->GetTransform().SetLocalEulerAngles(m_localEuler);
}

engine::Vector3 DodgeBallLevel::HeadCenter() const {
    if (!PlayerHead) return engine::Vector3(0);
    // Center is an offset in the head's own space, so it has to go through the transform to follow
    // the head's position, turn and scale.
    return PlayerHead->GetTransform().TransformPoint(PlayerHead->Center);
}

void DodgeBallLevel::Aim(float deltaTime) {
    if (!DollPivot || !ShootTarget || !PlayerHead) return;
    engine::Transform& turret = DollPivot->GetTransform();
    engine::Vector3 pivot = turret.Position();
    // Both directions start at the pivot: one to the shoot target, the other to the head. The turn
    // wanted is the one that carries the first onto the second.
    engine::Vector3 aimed = ShootTarget->GetTransform().Position() - pivot;
    engine::Vector3 wanted = HeadCenter() - pivot;
    // A head at the pivot or a target on it gives no direction to turn to.
    if (glm::length(aimed) < 1e-5f || glm::length(wanted) < 1e-5f) return;
    engine::Quaternion now = turret.Rotation();
    // The pivot starts unturned (Awake), so the turn composes on the right as on the left.
    engine::Quaternion goal = now * engine::Quat::FromToRotation(aimed, wanted);
    // Each call covers a share of the turn that remains: at a speed of 5 and a 0.02 second frame,
    // a tenth of it. The turret therefore slows as it closes in and trails a moving head.
    turret.SetRotation(engine::Quat::Lerp(now, goal, deltaTime * DollRotateSpeed));
}

void DodgeBallLevel::PlayerDead() {
    if (!DodgerPlayer) return;
    // RagdollPeople does the switch when the body has one; otherwise every rigidbody under the
    // dodger is released from kinematic control.
    if (auto* body = DodgerPlayer->GetComponent<RagdollPeople>())
        body->EnableRagdoll();
    else
        for (engine::Rigidbody* r : DodgerPlayer->GetComponentsInChildren<engine::Rigidbody>(true))
            r->SetKinematic(false);
    // Limp limbs on their joints balance on the legs: the ball's blow knocks the upper body over.
    engine::Rigidbody* chest = PlayerSpine ? PlayerSpine->GetComponent<engine::Rigidbody>() : nullptr;
    // This must follow the release above, because a kinematic body does not respond to forces.
    if (chest && DollPivot) {
        engine::Vector3 blow = HeadCenter() - DollPivot->GetTransform().Position();
        // Flattened so that the knock is purely sideways. A blow of (3, 1, 4) becomes (3, 0, 4)
        // and, at unit length, (0.6, 0, 0.8); KnockSpeed alone then sets the strength, whatever
        // the distance or the chest's mass.
        blow.y = 0;
        if (glm::length(blow) > 1e-4f)
            chest->AddForce(glm::normalize(blow) * KnockSpeed, engine::ForceMode::VelocityChange);
    }
}
