/*
 * Runs the climb as a small state machine advanced once a frame. Presses and releases mostly flip
 * flags and set the launch speed; Update then either charges the spear or aims and flies. Both
 * paths leave their result in the grip's height, the spear's slide and one bend value, from which
 * Pose places spear, grip and climber. The checks for water and finish line come after that, since
 * they read the new positions. A stab ends in SpearArrived, which either hangs the climber, starts
 * the finish or bounces it off, depending on the ray cast in that same frame.
 */
#include "minigames/arcade/climbmaster/ClimbMasterLevel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameflow/LevelContext.h"
#include "minigames/arcade/climbmaster/ClimbPeople.h"
#include "minigames/arcade/climbmaster/UIClimbMaster.h"

using engine::FieldRange;

// Ties the names used by the content to fields and operations. The ranges carry assumptions of the
// code below: the fall speeds and gravity are never positive, and SpearMoveInSpeed stays above 0
// because StartPrick divides by it.
ENGINE_REGISTER_TYPE(ClimbMasterLevel, Level, "ClimbMasterLevel") {
    type.Field("UI", &ClimbMasterLevel::UI);
    type.Field("CameraParent", &ClimbMasterLevel::CameraParent);
    type.Field("Camera", &ClimbMasterLevel::Camera);
    type.Field("ConfettiFx", &ClimbMasterLevel::ConfettiFx);
    type.Field("SplashParticle", &ClimbMasterLevel::SplashParticle);
    type.Field("HitFx", &ClimbMasterLevel::HitFx);
    type.Field("People", &ClimbMasterLevel::People);
    type.Field("Pivot", &ClimbMasterLevel::Pivot);
    type.Field("Spear", &ClimbMasterLevel::Spear);
    type.Field("Target", &ClimbMasterLevel::Target);
    type.Field("Raycast", &ClimbMasterLevel::Raycast);
    type.Field("TargetSpriteRenderer", &ClimbMasterLevel::TargetSpriteRenderer);
    type.Field("CrossRenderer", &ClimbMasterLevel::CrossRenderer);
    type.Field("FinishLine", &ClimbMasterLevel::FinishLine);
    type.Field("Door", &ClimbMasterLevel::Door);
    type.Field("StoneMask", &ClimbMasterLevel::StoneMask);
    type.Field("HeightText", &ClimbMasterLevel::HeightText);
    type.Field("ChargeSpeed", &ClimbMasterLevel::ChargeSpeed, FieldRange::Size());
    type.Field("RestoreSpeed", &ClimbMasterLevel::RestoreSpeed, FieldRange::Size());
    type.Field("ChargeShakeFill", &ClimbMasterLevel::ChargeShakeFill, FieldRange::Fraction());
    type.Field("ChargeShakeSpeed", &ClimbMasterLevel::ChargeShakeSpeed, FieldRange::Size());
    type.Field("MinClimbSpeed", &ClimbMasterLevel::MinClimbSpeed, FieldRange::Size());
    type.Field("MaxClimbSpeed", &ClimbMasterLevel::MaxClimbSpeed, FieldRange::Size());
    type.Field("Gravity", &ClimbMasterLevel::Gravity,
               FieldRange::Between(-1000, 0, "a downward acceleration"));
    type.Field("MinFallSpeed", &ClimbMasterLevel::MinFallSpeed,
               FieldRange::Between(-1000, 0, "a downward speed"));
    type.Field("CameraMinY", &ClimbMasterLevel::CameraMinY);
    type.Field("FailY", &ClimbMasterLevel::FailY);
    type.Field("SpearMoveOutDist", &ClimbMasterLevel::SpearMoveOutDist, FieldRange::Size());
    type.Field("SpearMoveOutSpeed", &ClimbMasterLevel::SpearMoveOutSpeed, FieldRange::Size());
    type.Field("SpearMoveInSpeed", &ClimbMasterLevel::SpearMoveInSpeed,
               FieldRange::Between(0.001, 1000000, "a speed above 0"));
    type.Field("FinishCheckOffset", &ClimbMasterLevel::FinishCheckOffset);
    type.Field("MaxFallSpearShape", &ClimbMasterLevel::MaxFallSpearShape, FieldRange::Fraction());
    type.Field("FailSpearShapeSpeed", &ClimbMasterLevel::FailSpearShapeSpeed, FieldRange::Size());
    type.Field("PeopleChargeOffset", &ClimbMasterLevel::PeopleChargeOffset);
    type.Field("PeopleFallOffset", &ClimbMasterLevel::PeopleFallOffset);
    type.Field("PeopleChargeXRotate", &ClimbMasterLevel::PeopleChargeXRotate);
    type.Field("PivotChargeXRotate", &ClimbMasterLevel::PivotChargeXRotate);
    type.Field("PeopleFallXRotate", &ClimbMasterLevel::PeopleFallXRotate);
    type.Field("PivotFallXRotate", &ClimbMasterLevel::PivotFallXRotate);
    type.Field("ErrorFallMinSpeed", &ClimbMasterLevel::ErrorFallMinSpeed,
               FieldRange::Between(-1000, 0, "a downward speed"));
    type.Field("ErrorShakeDura", &ClimbMasterLevel::ErrorShakeDura, FieldRange::Seconds());
    type.Field("ErrorShakeStrength", &ClimbMasterLevel::ErrorShakeStrength, FieldRange::Size());
    type.Field("ErrorShakeVibrato", &ClimbMasterLevel::ErrorShakeVibrato, FieldRange::Count());
    type.Field("ErrorShakeRandomness", &ClimbMasterLevel::ErrorShakeRandomness,
               FieldRange::Between(0, 180, "degrees"));
    type.Field("WarnFrameFadeDura", &ClimbMasterLevel::WarnFrameFadeDura, FieldRange::Seconds());
    type.Field("WarnFrameDura", &ClimbMasterLevel::WarnFrameDura, FieldRange::Seconds());
    type.Field("SpearEndOffset", &ClimbMasterLevel::SpearEndOffset);
    type.Field("FinishOffset", &ClimbMasterLevel::FinishOffset);
    type.Field("FinishFlipDura", &ClimbMasterLevel::FinishFlipDura, FieldRange::Seconds());
    type.Field("FinishMoveDura", &ClimbMasterLevel::FinishMoveDura, FieldRange::Seconds());
    type.Operation("OnPress", &ClimbMasterLevel::OnPress);
    type.Operation("OnRelease", &ClimbMasterLevel::OnRelease);
    type.Operation("OnSucc", &ClimbMasterLevel::OnSucc);
    type.Operation("Succ", &ClimbMasterLevel::Succ);
    type.Operation("Fail", &ClimbMasterLevel::Fail);
    type.Operation("PlayConfettiFx", &ClimbMasterLevel::PlayConfettiFx);
}

// Takes every rest value the later frames measure from, so the objects must still stand in their
// starting places. The finish height is worked out once: moving FinishLine afterwards has no
// effect. ShowHeight comes last because it needs both m_startY and m_finishY.
void ClimbMasterLevel::Awake() {
    if (People && Pivot) PeopleOffset = People->GetTransform().Position() - Pivot->GetTransform().Position();
    if (Pivot) m_pivotRot = Pivot->GetTransform().LocalRotation();
    if (CameraParent && People)
        m_camOffset = CameraParent->GetTransform().Position() - People->GetTransform().Position();
    m_spearLocalY = SpearLocalY();
    m_finishY = (FinishLine ? FinishLine->GetTransform().Position().y : 0.f) + FinishCheckOffset;
    m_startY = Pivot ? Pivot->GetTransform().Position().y : 0.f;
    ShowHeight();
}

float ClimbMasterLevel::SpearLocalY() const {
    return Spear ? Spear->GetTransform().LocalPosition().y : 0.f;
}

void ClimbMasterLevel::SetSpearLocalY(float y) {
    if (!Spear) return;
    engine::Vector3 p = Spear->GetTransform().LocalPosition();
    p.y = y;
    Spear->GetTransform().SetLocalPosition(p);
}

// The first press also starts play, then goes on to count as a normal press. In the air it begins
// a stab; hanging, it only sets m_press, and Update does the charging until the release.
void ClimbMasterLevel::OnPress() {
    if (!LevelContext::IsPlaying()) return;
    if (!m_start) {
        m_start = true;
        if (UI && UI->Guide1) UI->Guide1->SetActive(false);
        LevelContext::PlayStarted();
    }
    if (m_isFinish || m_isPricking) return;
    // m_lastErrorTime starts at -10, so a press at time 0 sees 10 seconds gone and is not locked
    // out.
    if (engine::Time::GetTime() - m_lastErrorTime < ErrorLockDura) return;
    if (m_isJump)
        StartPrick();
    else
        m_press = true;
    LevelContext::Vibrate();
}

// Entered from a press in the air or from Update when the grip crosses the finish line. Until
// SpearArrived clears m_isPricking, further presses and releases change nothing in the flight.
void ClimbMasterLevel::StartPrick() {
    m_isPricking = true;
    m_spearRestoreSpeed = std::max(m_spearShape / SpearMoveInSpeed, 0.001f);
}

// A triangle wave over m_shake with period 2b. With a charge of 0.9, b is 0.1: a shake of 0 gives
// 0.9, 0.05 gives 0.95, 0.1 gives 1 and 0.15 gives 0.95 again. While m_shake is 0 it returns the
// plain charge, so Charging can use it during the fill too.
float ClimbMasterLevel::QuiveringCharge() const {
    float b = 1.f - m_charge;
    // A charge already at 1 has nothing left to quiver through.
    if (b <= 0) return m_charge;
    float s = engine::Mathf::Repeat(m_shake, 2 * b);
    return m_charge + (b - std::fabs(s - b));
}

void ClimbMasterLevel::OnRelease() {
    if (!LevelContext::IsPlaying()) return;
    if (m_isFinish || !m_press || m_isPricking) return;
    m_press = false;
    float q = QuiveringCharge();
    // Once the fill reaches the quiver, the release counts as full wherever the quiver stands.
    // With the default speeds a charge of 0.5 launches at 4 + 6 * 0.5 = 7, and one of 0.9 at 10.
    // The bot repeats this rule in Hanging, so change both together.
    if (q >= ChargeShakeFill - ChargeEpsilon) q = 1;
    m_charge = q;
    m_shake = 0;
    m_climbSpeed = MinClimbSpeed + (MaxClimbSpeed - MinClimbSpeed) * engine::Mathf::Clamp01(m_charge);
    m_isJump = true;
    if (People) People->Jump();
    LevelContext::PlaySound("Climb_Launch", 0.8f);
    LevelContext::Vibrate();
}

// The order matters: the grip moves first, Pose hangs the climber from it, and only then do the
// fail check and the camera read the climber's position. ShowHeight runs last so that it sees
// m_isFinish from this frame.
void ClimbMasterLevel::Update() {
    float dt = engine::Time::DeltaTime();
    if (!m_isFinishMove) {
        if (m_press && !m_isPricking)
            Charging(dt);
        else
            AimAndFly(dt);
    }
    Pose();
    // m_fail latches, so the splash and the delayed Fail happen once although the climber stays
    // below FailY for many frames.
    if (!m_fail && People && People->GetTransform().Position().y < FailY) {
        m_fail = true;
        if (SplashParticle) SplashParticle->Play();
        LevelContext::PlaySound("Climb_Splash");
        Invoke("Fail", 1.f);
    }
    if (CameraParent && People) {
        engine::Vector3 at = People->GetTransform().Position() + m_camOffset;
        at.y = std::max(at.y, CameraMinY);
        CameraParent->GetTransform().SetPosition(at);
    }
    if (Target && Pivot) {
        engine::Vector3 p = Pivot->GetTransform().Position();
        engine::Transform& target = Target->GetTransform();
        target.SetPosition({p.x, p.y, target.Position().z});
    }
    // The bounce flag is cleared only at or below the line and the finish needs the grip strictly
    // above it, so a bounced climber has to drop under the line before it can finish again.
    if (m_finishBounced && Pivot && Pivot->GetTransform().Position().y <= m_finishY) m_finishBounced = false;
    if (!m_isFinish && !m_finishBounced && Pivot && Pivot->GetTransform().Position().y > m_finishY) {
        m_isFinish = true;
        // A stab already under way is not restarted; it carries on towards the deeper finish rest
        // that AimAndFly picks once m_isFinish is set.
        if (!m_isPricking) StartPrick();
    }
    ShowHeight();
}

// Fills steadily up to ChargeShakeFill, then freezes m_charge and lets m_shake run instead. At the
// default speed of 1 that takes about 0.9 seconds. The threshold must match the one in OnRelease,
// or a quivering spear could launch at less than full speed.
void ClimbMasterLevel::Charging(float dt) {
    if (m_charge < ChargeShakeFill - ChargeEpsilon)
        m_charge = engine::Mathf::MoveTowards(m_charge, 1.f, ChargeSpeed * dt);
    else
        m_shake += ChargeShakeSpeed * dt;
    if (Target) Target->SetActive(false);
    m_spearShape = QuiveringCharge();
}

// Runs while hanging as well as in flight. The ray is cast before the grip moves, so a stab that
// arrives this frame is judged at the height the grip had at the frame's start; the bot's Predict
// counts on this. With no Raycast object nothing ever blocks.
void ClimbMasterLevel::AimAndFly(float dt) {
    if (Target) Target->SetActive(true);
    m_blocked = false;
    if (Raycast) {
        engine::Transform& ray = Raycast->GetTransform();
        engine::RaycastHit hit;
        m_blocked = engine::Physics::Raycast({ray.Position(), ray.Forward()}, hit, engine::Physics::Infinity,
                                             StoneMask);
    }
    // The marks are shown and hidden whole, with the parts drawn under them.
    if (CrossRenderer) CrossRenderer->GetGameObject().SetActive(m_blocked);
    if (TargetSpriteRenderer) TargetSpriteRenderer->GetGameObject().SetActive(!m_blocked);

    // The charge drains rather than being cleared, so the bend eases out after a launch: from 1 at
    // the default speed of 2 it takes half a second. A new hold before then builds on what is
    // left.
    m_charge = engine::Mathf::MoveTowards(m_charge, 0.f, RestoreSpeed * dt);
    if (!m_isJump) {
        m_spearShape = m_charge;
        return;
    }
    // The grip moves by the speed from before this frame's gravity. The bot's FreeStep and
    // NextSpeed copy this order and the snap below, so a change here must be made there too.
    float v = m_climbSpeed;
    m_climbSpeed += Gravity * dt;
    // Skips the slow part of the fall at the top of the flight: with the defaults, a speed that
    // gravity takes from 0.05 to -0.1 becomes -3 at once. It is a least falling speed, not a
    // limit; gravity goes on adding beyond it.
    if (m_climbSpeed < 0 && m_climbSpeed > MinFallSpeed) m_climbSpeed = MinFallSpeed;
    // Past the finish line the grip stays at its height while the last stab goes in.
    if (!m_isFinish && Pivot) {
        engine::Transform& pivot = Pivot->GetTransform();
        engine::Vector3 p = pivot.Position();
        p.y += v * dt;
        pivot.SetPosition(p);
    }
    if (m_isPricking) {
        // The finish stab goes beyond the normal rest by SpearEndOffset, -3 by default.
        float rest = m_spearLocalY + (m_isFinish ? SpearEndOffset : 0.f);
        float y = engine::Mathf::MoveTowards(SpearLocalY(), rest, SpearMoveInSpeed * dt);
        // Snapping makes the exact comparison below hold despite rounding. The bot's Predict uses
        // the same tolerance.
        if (std::fabs(y - rest) < 0.0001f) y = rest;
        SetSpearLocalY(y);
        m_spearShape = engine::Mathf::MoveTowards(m_spearShape, 0.f, m_spearRestoreSpeed * dt);
        if (y == rest) SpearArrived();
        return;
    }
    // The further the spear has slid out, the longer the next stab takes: 0.5 out at an inward
    // speed of 1 means half a second of further flight before it holds.
    SetSpearLocalY(
        engine::Mathf::MoveTowards(SpearLocalY(), m_spearLocalY + SpearMoveOutDist, SpearMoveOutSpeed * dt));
    if (InFallPose())
        m_spearShape = engine::Mathf::MoveTowards(m_spearShape, MaxFallSpearShape, FailSpearShapeSpeed * dt);
    else
        m_spearShape = m_charge;
    if (m_climbSpeed < 0 && People) People->Fall();
}

// m_isPricking is cleared on both outcomes. After a stone m_isJump stays set, so the fall goes on
// and a later press can stab again; on a clear wall it is cleared and the climber hangs, ready to
// charge.
void ClimbMasterLevel::SpearArrived() {
    if (HitFx) HitFx->Play();
    m_isPricking = false;
    if (m_blocked) {
        OnError();
        return;
    }
    LevelContext::PlaySound("Climb_Stick");
    if (m_isFinish) OnSucc();
    m_isJump = false;
    m_climbSpeed = 0;
}

void ClimbMasterLevel::OnError() {
    m_lastErrorTime = engine::Time::GetTime();
    m_press = false;
    // Turns a rise into a drop but never slows a fall: by default 5 becomes -8, while -12 stays
    // -12.
    m_climbSpeed = std::min(ErrorFallMinSpeed, m_climbSpeed);
    // A stone on the finish line would otherwise hold the climber there for ever, every press
    // ignored: it drops like after any other bounce, and the line counts again once it is below it.
    if (m_isFinish) {
        m_isFinish = false;
        // The grip is still above the line here, so without this flag Update would set m_isFinish
        // again in this very frame.
        m_finishBounced = true;
    }
    if (Camera) {
        engine::Transform& cam = Camera->GetTransform();
        engine::Tweens::Complete(cam);
        engine::Tweens::ShakePosition(cam, ErrorShakeDura, ErrorShakeStrength, ErrorShakeVibrato,
                                      ErrorShakeRandomness, true);
    }
    FlashWarnFrame();
    LevelContext::PlaySound("Climb_Stone");
}

// Fades in, holds and fades out, 0.1 + 0.3 + 0.1 = 0.5 seconds by default. The sequence outlives
// this call, so its callbacks capture the UI pointer by value. The bot puts off its tap while this
// opacity shows.
void ClimbMasterLevel::FlashWarnFrame() {
    if (!UI || !UI->WarnFrame) return;
    UIClimbMaster* ui = UI;
    engine::GameObject* frame = &ui->WarnFrame->GetGameObject();
    engine::Tweens::Kill(*frame);
    auto get = [ui] { return ui->WarnOpacity(); };
    auto set = [ui](float a) { ui->SetWarnOpacity(a); };
    engine::Tweens::NewSequence(frame)
        .Append(engine::Tweens::To(frame, get, set, 1.f, WarnFrameFadeDura).SetEase(engine::Ease::Linear))
        .AppendInterval(WarnFrameDura)
        .Append(engine::Tweens::To(frame, get, set, 0.f, WarnFrameFadeDura).SetEase(engine::Ease::Linear));
}

// Waiting for the charge to drain to 0 lets m_spearShape serve both poses: the launch bend has
// eased out before the fall bend starts to grow.
bool ClimbMasterLevel::InFallPose() const {
    return m_isJump && m_climbSpeed < 0 && m_charge <= 0;
}

// Builds each placement from the rest values of Awake instead of adding to the last frame, so
// errors don't pile up.
void ClimbMasterLevel::Pose() {
    if (Spear) Spear->SetBlendShapeWeight(0, m_spearShape * 100.f);
    // Held at 0 or more, so the finish stab, which goes deeper than rest, doesn't shift the
    // climber through the wall side.
    float d = std::max(SpearLocalY() - m_spearLocalY, 0.f);
    bool fall = InFallPose();
    float k = m_spearShape;
    // In a fall the bend only grows to MaxFallSpearShape, so it is scaled back to 0..1 for the
    // offsets and turns: 0.25 of 0.5 gives half the fall pose. A maximum of 0 gives no pose
    // instead of a division by zero.
    if (fall) k = MaxFallSpearShape > 0 ? m_spearShape / MaxFallSpearShape : 0.f;
    if (!Pivot) return;
    engine::Transform& pivot = Pivot->GetTransform();
    float pivotTurn = (fall ? PivotFallXRotate : PivotChargeXRotate) * k;
    pivot.SetLocalRotation(m_pivotRot * engine::Quat::AngleAxis(pivotTurn, engine::Vec3::Right));
    if (!People) return;
    engine::Transform& people = People->GetTransform();
    engine::Vector3 at = pivot.Position() + PeopleOffset + (fall ? PeopleFallOffset : PeopleChargeOffset) * k;
    at.z -= d;
    people.SetPosition(at);
    people.SetLocalEulerAngles({(fall ? PeopleFallXRotate : PeopleChargeXRotate) * k, 0, 0});
}

void ClimbMasterLevel::ShowHeight() {
    float climbed = Pivot ? Pivot->GetTransform().Position().y - m_startY : 0.f;
    float goal = m_finishY - m_startY;
    // Once over the line the climb is whole, whatever the grip's last frame crossed by.
    if (m_isFinish) climbed = std::max(climbed, goal);
    // The small addition keeps a rounding error from hiding a whole metre: 6.9995 shows as 7.
    // Heights below the start show as 0.
    int shown = std::max(0, int(std::floor(climbed + 1e-3f)));
    if (goal > 0 && LevelContext::IsPlaying()) LevelContext::Progress(engine::Mathf::Clamp01(climbed / goal));
    // The text is rebuilt only when the whole metre changes. m_shownHeight starts at -1, which no
    // height can equal, so the call from Awake always writes it.
    if (!HeightText || shown == m_shownHeight) return;
    m_shownHeight = shown;
    char text[32];
    std::snprintf(text, sizeof text, "%d / %d m", shown, std::max(0, int(std::lround(goal))));
    HeightText->SetText(text);
}

// Setting m_isFinishMove stops charging and flying in Update, which also keeps AimAndFly from
// showing the target again. Without a climber to animate, the level is won at once.
void ClimbMasterLevel::OnSucc() {
    m_isFinishMove = true;
    if (Target) Target->SetActive(false);
    if (!People) {
        Succ();
        return;
    }
    ClimbPeople* people = People;
    engine::Transform& tr = people->GetTransform();
    engine::Vector3 end = (Door ? Door->GetTransform().Position() : tr.Position()) + FinishOffset;
    // The first leg changes only the height, the second crosses to the door. By default success
    // follows after 0.73 + 1.9 = 2.63 seconds.
    engine::Vector3 over{tr.Position().x, end.y, tr.Position().z};
    engine::Tweens::NewSequence(&people->GetGameObject())
        .AppendCallback([people] { people->DisableRagdoll(); })
        .Append(engine::Tweens::Move(tr, over, FinishFlipDura).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Move(tr, end, FinishMoveDura).SetEase(engine::Ease::Linear))
        .AppendCallback([this, people] {
            if (people->Anim) people->Anim->SetEnabled(false);
            Succ();
        });
}

void ClimbMasterLevel::Succ() {
    if (!LevelContext::IsPlaying()) return;
    LevelContext::GameSuccess();
}

// Called a second after the splash, so play may have ended in the meantime; then it does nothing.
void ClimbMasterLevel::Fail() {
    if (!LevelContext::IsPlaying()) return;
    LevelContext::GameFail();
}

void ClimbMasterLevel::PlayConfettiFx() {
    if (ConfettiFx) ConfettiFx->Play();
}
