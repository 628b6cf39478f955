/*
 * Drives the needle: its height, its shake, its brushes and the judging of where it carves. Press
 * and Release start the height tween and set m_pressed, while Move shifts the pin and then has
 * SetTargetPos cast a ray down through it. That ray places the Target on the carving plane and
 * tests for the shape's layers. Distance travelled on and off the shape builds up in two running
 * lengths, which decide when the warning shows or hides and when the level fails.
 */
#include "minigames/contest/candycarving/PinController.h"

#include <cmath>

#include "engine/core/FieldRange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "gameflow/LevelContext.h"
#include "minigames/contest/candycarving/CandyLevel.h"
#include "minigames/contest/candycarving/UICandy.h"

using engine::FieldRange;

ENGINE_REGISTER_TYPE(PinController, void, "PinController") {
    type.Field("Target", &PinController::Target);
    type.Field("Pin", &PinController::Pin);
    type.Field("TargetRenderer", &PinController::TargetRenderer);
    type.Field("PressColor", &PinController::PressColor);
    type.Field("DefaultColor", &PinController::DefaultColor);
    type.Field("WarrningColor", &PinController::WarrningColor);
    type.Field("DrillFx", &PinController::DrillFx);
    type.Field("DrillShakeSpeed", &PinController::DrillShakeSpeed, FieldRange::AtLeast(0));
    type.Field("DrillShakeOffset", &PinController::DrillShakeOffset, FieldRange::AtLeast(0));
    type.Field("PinHeight", &PinController::PinHeight, FieldRange::AtLeast(0));
    type.Field("PinMoveDownDura", &PinController::PinMoveDownDura, FieldRange::Seconds());
    type.Field("PinMoveUpDura", &PinController::PinMoveUpDura, FieldRange::Seconds());
    type.Field("TargetLayerMask", &PinController::TargetLayerMask);
    type.Field("DrillFxDura", &PinController::DrillFxDura, FieldRange::Seconds());
    type.Field("Painters", &PinController::Painters);
    type.Field("PainterOut", &PinController::PainterOut);
    type.Field("PainterClear", &PinController::PainterClear);
    type.Field("DistToFail", &PinController::DistToFail, FieldRange::AtLeast(0));
    type.Field("DistToWarrning", &PinController::DistToWarrning, FieldRange::AtLeast(0));
    type.Field("DistToHideWarrning", &PinController::DistToHideWarrning, FieldRange::AtLeast(0));
    type.Field("Pivot", &PinController::Pivot);
    type.Field("RotateSpeed", &PinController::RotateSpeed);
}

void PinController::Awake() {
    Level = GetComponentInParent<CandyLevel>();
    Tint(DefaultColor);
    if (Pin) {
        // The height the pin starts with is its lowered one, so it is read before the pin is
        // raised. With y = 0.1 and PinHeight = 0.5 the needle waits at 0.6 and a press returns it
        // to 0.1.
        m_startY = Pin->GetTransform().LocalPosition().y;
        // The needle waits up, as after a release.
        engine::Vector3 p = Pin->GetTransform().LocalPosition();
        Pin->GetTransform().SetLocalPosition({p.x, m_startY + PinHeight, p.z});
    }
    // Taken once, before the first SetTargetPos. Later calls move the Target within this plane, so
    // it stays valid.
    if (Target) m_plane = CandyLevel::CarvingPlane(Target->GetTransform());
    SetTargetPos();
    if (Painters) Painters->SetActive(false);
    if (PainterOut) PainterOut->SetActive(false);
}

void PinController::Tint(const engine::Color& color) {
    if (TargetRenderer) TargetRenderer->SetColor(color);
}

// Replaces the running height tween, so a quick press and release do not leave two of them driving
// the pin's Y. The brushes come on when a lowering ends, not at its start, so they do not paint
// while the needle is in the air.
void PinController::MoveHeight(float to, float seconds, bool showPaintersAtEnd) {
    m_tweener.Kill();
    m_tweener = {};
    if (!Pin) return;
    m_tweener = engine::Tweens::LocalMoveY(Pin->GetTransform(), to, seconds)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([this, showPaintersAtEnd] {
                        m_tweener = {};
                        if (showPaintersAtEnd && Painters) Painters->SetActive(true);
                    });
}

void PinController::Press() {
    MoveHeight(m_startY, PinMoveDownDura, true);
    // Set before SetTargetPos, which otherwise treats the call as a hover and skips the carving
    // branches.
    m_pressed = true;
    m_innerPaintLength = 0;
    SetTargetPos();
}

void PinController::Release() {
    MoveHeight(m_startY + PinHeight, PinMoveUpDura, false);
    m_pressed = false;
    if (Painters) Painters->SetActive(false);
    // The off-shape brush goes up with the needle: left on, the next press's jump would draw a
    // scratch from here to there.
    if (PainterOut) PainterOut->SetActive(false);
    Tint(DefaultColor);
    m_innerPaintLength = 0;
}

void PinController::Update() {
    // The shake writes the same local Y as the height tween, so it waits until that is over.
    if (!m_pressed || IsMoveUpDown() || !Pin) return;
    // A triangle wave between -DrillShakeOffset and +DrillShakeOffset.
    m_drillShakeValue += DrillShakeSpeed * engine::Time::DeltaTime();
    engine::Transform& pin = Pin->GetTransform();
    engine::Vector3 p = pin.LocalPosition();
    // With an offset of 0.02, shake values 0, 0.02, 0.04 and 0.06 give -0.02, 0, 0.02 and 0 around
    // m_startY.
    p.y = m_startY + engine::Mathf::PingPong(m_drillShakeValue, 2 * DrillShakeOffset) - DrillShakeOffset;
    pin.SetLocalPosition(p);
}

void PinController::Move(const engine::Vector3& delta) {
    if (Pin) Pin->GetTransform().Translate(delta);
    const double now = engine::Time::GetTime();
    // Dust and scratch sound share one timer, so frequent moves do not restart them on each call;
    // the vibration below is requested every time.
    if (now - m_lastDrillFxTime > DrillFxDura) {
        if (DrillFx) DrillFx->Play(false);  // the dust alone: no search of its children
        LevelContext::PlaySound("Candy_Scratch", 0.5f);
        m_lastDrillFxTime = now;
    }
    SetTargetPos();
    LevelContext::Vibrate();
}

void PinController::SetRotate(const engine::Vector3& v, const engine::Vector3& axis) {
    if (!Pivot) return;
    const float m = glm::length(v) * RotateSpeed;
    // The length has no sign, so the side of axis that v points to supplies it. With RotateSpeed
    // 10, v = (0.3,0,0.4) turns by 5 for axis (1,0,0) and by -5 for (-1,0,0).
    Pivot->GetTransform().Rotate({0, 0, glm::dot(v, axis) >= 0 ? m : -m});
}

void PinController::SetTargetPos() {
    if (!Pin || !Target) return;
    const engine::Transform& pin = Pin->GetTransform();
    const engine::Vector3 up = pin.Up();
    // Starts one unit up the pin's own axis, so a surface level with the pin still lies ahead of
    // the ray.
    const engine::Ray ray{pin.Position() + up, -up};
    float step = 0;
    float enter = 0;
    if (m_plane.Raycast(ray, enter)) {
        const engine::Vector3 hit = ray.GetPoint(enter);
        // Measured before the Target moves, as its old position is where the last step ended. If
        // the plane is missed, step stays 0 and neither length grows.
        step = glm::length(hit - Target->GetTransform().Position());
        Target->GetTransform().SetPosition(hit);
        if (PainterClear && Level && Level->DashLine) {
            // A parallel plane through the dashed line, so the clearing brush sits at that line's
            // depth rather than the Target's.
            const engine::Plane dash(m_plane.normal, Level->DashLine->GetTransform().Position());
            if (dash.Raycast(ray, enter)) PainterClear->GetTransform().SetPosition(ray.GetPoint(enter));
        }
    }
    UICandy* ui = Level ? Level->UICandy : nullptr;
    engine::RaycastHit onShape;
    const bool hit = engine::Physics::Raycast(ray, onShape, engine::Physics::Infinity, TargetLayerMask);
    // Hovering over the shape is what clears the off-shape length. Returning to the shape while
    // pressed does not, so two slips of 0.1 in one press count as 0.2.
    if (!m_pressed) {
        if (hit) {
            m_outPaintLength = 0;
            if (ui) ui->HideWarning();
        }
        Tint(DefaultColor);
        return;
    }
    if (hit) {
        Tint(PressColor);
        if (PainterOut) PainterOut->SetActive(false);
        m_innerPaintLength += step;
        // The warning stays up until enough has been carved on the shape since the last slip,
        // which stops it flickering along the edge.
        if (m_innerPaintLength > DistToHideWarrning && ui) ui->HideWarning();
        return;
    }
    Tint(WarrningColor);
    if (PainterOut) PainterOut->SetActive(true);
    m_outPaintLength += step;
    if (ui) {
        if (m_outPaintLength > DistToWarrning)
            ui->ShowWarning();
        else
            ui->HideWarning();
    }
    m_innerPaintLength = 0;
    // With limits of 0.1 to warn and 0.3 to fail, off-shape steps of 0.08 add up to 0.08 (no
    // warning), 0.16 and 0.24 (warning), then 0.32, which fails the level.
    if (m_outPaintLength > DistToFail && Level) Level->GameFail();
}
