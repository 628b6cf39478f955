/*
 * Carries the two taps through a chain of flags, each opened by an event and closed by the tap
 * that uses it. The camera's arrival starts the sweep and, 0.2 seconds later, opens the first tap.
 * A green tap grows the bar, and the end of that growth starts the fill and opens the second tap.
 * That tap freezes the fill and triggers the throw, whose animation events then choose the tile's
 * reaction and report the result.
 */
#include "minigames/contest/ddakji/DdakjiLevel.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "gameflow/LevelContext.h"
#include "minigames/contest/ddakji/DdakjiBar.h"
#include "minigames/contest/ddakji/UIDdakji.h"

ENGINE_REGISTER_TYPE(DdakjiLevel, Level, "DdakjiLevel") {
    type.Field("CameraAnimator", &DdakjiLevel::CameraAnimator);
    type.Field("PlayerMain", &DdakjiLevel::PlayerMain);
    type.Field("PlayerEnemy", &DdakjiLevel::PlayerEnemy);
    type.Field("Bar", &DdakjiLevel::Bar);
    type.Field("Crosshair", &DdakjiLevel::Crosshair);
    type.Field("CrosshairRenderer", &DdakjiLevel::CrosshairRenderer);
    type.Field("StartPos", &DdakjiLevel::StartPos);
    type.Field("EndPos", &DdakjiLevel::EndPos);
    type.Field("GreenPos", &DdakjiLevel::GreenPos);
    type.Field("GreenMat", &DdakjiLevel::GreenMat);
    type.Field("RedMat", &DdakjiLevel::RedMat);
    type.Field("ConfettiFx", &DdakjiLevel::ConfettiFx);
    type.Field("Ddakj", &DdakjiLevel::Ddakj);
    type.Field("HandAnim", &DdakjiLevel::HandAnim);
    type.Field("UI", &DdakjiLevel::UI);
    type.Field("Step2TransDura", &DdakjiLevel::Step2TransDura);
    type.Field("BarScaleDura", &DdakjiLevel::BarScaleDura);
    type.Field("BarScaleDelay", &DdakjiLevel::BarScaleDelay);
    type.Operation("OnPress", &DdakjiLevel::OnPress);
    type.Operation("OnCameraEnter", &DdakjiLevel::OnCameraEnter);
    type.Operation("OnThrow", &DdakjiLevel::OnThrow);
    type.Operation("OnFlipEnd", &DdakjiLevel::OnFlipEnd);
    type.Operation("EnterStep2", &DdakjiLevel::EnterStep2);
    type.Operation("EnableStep1Input", &DdakjiLevel::EnableStep1Input);
    type.Operation("PlayConfettiFx", &DdakjiLevel::PlayConfettiFx);
}

void DdakjiLevel::Awake() {
    if (Bar) {
        Bar->LayoutBand();
        // The full size has to be read here, because OnPress sets the scale to zero before growing
        // the bar back to this value.
        m_barScale = Bar->GetTransform().LocalScale();
        Bar->GetGameObject().SetActive(false);
    }
    if (CameraAnimator) CameraAnimator->SetTrigger("Start");
    if (Crosshair) Crosshair->SetActive(false);
    m_step1 = true;
}

void DdakjiLevel::PlayConfettiFx() {
    if (ConfettiFx) ConfettiFx->Play();
}

void DdakjiLevel::OnCameraEnter() {
    // A repeated camera event during the sweep, or one that comes after a green tap, must not
    // start the aiming again.
    if (m_aim || !m_step1) return;
    if (Crosshair) Crosshair->SetActive(true);
    m_aim = true;
    // Places and colours the marker at once, so that it does not first appear with an old position
    // or colour.
    LateUpdate();
    Invoke("EnableStep1Input", 0.2f);
}

void DdakjiLevel::EnableStep1Input() {
    m_canStep1Input = true;
}

void DdakjiLevel::LateUpdate() {
    if (!m_aim || !HandAnim) return;
    float t = HandAnim->GetCurrentStateInfo().normalizedTime;
    // Keeps only the fraction of the current loop, since normalizedTime goes on growing past 1 in
    // a looping clip.
    t -= std::floor(t);
    // Folds one loop into a there-and-back sweep: t = 0 gives 1, 0.25 gives 0.5, 0.5 gives 0 and
    // 0.75 gives 0.5 again. With GreenPos at 0.5 the marker is green between a quarter and three
    // quarters of the loop.
    SetPos(1.f - 2.f * std::min(t, 1.f - t));
}

void DdakjiLevel::SetPos(float p) {
    m_pos = p;
    if (Crosshair)
        Crosshair->GetTransform().SetLocalPosition(StartPos + (EndPos - StartPos) * std::clamp(p, 0.f, 1.f));
    // OnPress judges with this same comparison on the same m_pos, so the colour shown is the
    // verdict. A marker exactly at GreenPos is red.
    if (CrosshairRenderer) CrosshairRenderer->SetColor(m_pos < GreenPos ? GreenMat : RedMat);
}

void DdakjiLevel::OnPress() {
    if (!LevelContext::IsPlaying()) return;
    if (m_step1) {
        if (!m_canStep1Input) return;
        m_canStep1Input = false;
        // Stops the sweep in LateUpdate, so m_pos stays at the value the player tapped on.
        m_aim = false;
        LevelContext::PlayStarted();
        if (m_pos < GreenPos) {
            m_step1 = false;
            LevelContext::PlaySound("Ddakji_Aim");
            if (Bar) {
                engine::Transform& bar = Bar->GetTransform();
                // Shrunk before it is switched on, or the bar would show at full size during the
                // delay. With the default delay and duration the fill starts about 0.6 seconds
                // after the tap.
                bar.SetLocalScale(engine::Vector3(0));
                Bar->GetGameObject().SetActive(true);
                engine::Tweens::Scale(bar, m_barScale, BarScaleDura)
                    .SetDelay(BarScaleDelay)
                    .OnComplete([this] { OnBarGrown(); });
            }
            if (CameraAnimator) CameraAnimator->SetTrigger("Back");
            if (Crosshair) Crosshair->SetActive(false);
            if (UI) UI->ShowStrength();
            Invoke("EnterStep2", Step2TransDura);
        } else {
            // The hand freezes where the player stopped it.
            if (HandAnim) HandAnim->SetEnabled(false);
            Fail();
        }
        return;
    }
    if (!m_canStep2Input) return;
    m_canStep2Input = false;
    // The fill must be frozen before the throw: OnThrow and OnFlipEnd read it later, when their
    // animation events arrive.
    if (Bar) Bar->StopFill();
    m_thrown = true;
    LevelContext::PlaySound("Ddakji_Throw");
    if (PlayerMain) PlayerMain->SetTrigger("Throw");
}

void DdakjiLevel::OnBarGrown() {
    // Play may have ended while the bar was growing; then neither the fill nor the second tap is
    // opened.
    if (!LevelContext::IsPlaying() || !Bar) return;
    Bar->StartFill();
    m_canStep2Input = true;
}

void DdakjiLevel::EnterStep2() {
    if (PlayerMain) PlayerMain->SetTrigger("Strength");
}

void DdakjiLevel::OnThrow() {
    // Only the throw of a strength tap lands, and only once.
    if (!m_thrown || m_landed || !LevelContext::IsPlaying()) return;
    m_landed = true;
    // Only the tile's animation is chosen here; the result is reported when that animation ends,
    // in OnFlipEnd.
    bool flips = Bar && Bar->IsInTarget();
    LevelContext::PlaySound("Ddakji_Slap");
    LevelContext::Vibrate();
    if (Ddakj) Ddakj->SetTrigger(flips ? "Success" : "Fail");
}

void DdakjiLevel::OnFlipEnd() {
    if (!m_landed || !LevelContext::IsPlaying()) return;
    // Judged afresh rather than stored. The fill has not moved since the tap, so the answer
    // matches the reaction that OnThrow picked.
    if (Bar && Bar->IsInTarget()) {
        if (PlayerMain) PlayerMain->SetTrigger("Win");
        if (PlayerEnemy) PlayerEnemy->SetTrigger("Fail");
        Succ();
    } else {
        if (PlayerMain) PlayerMain->SetTrigger("Fail");
        if (PlayerEnemy) PlayerEnemy->SetTrigger("Win");
        Fail();
    }
}

void DdakjiLevel::Succ() {
    if (UI) UI->OnResult();
    LevelContext::GameSuccess();
}

void DdakjiLevel::Fail() {
    if (UI) UI->OnResult();
    LevelContext::GameFail();
}
