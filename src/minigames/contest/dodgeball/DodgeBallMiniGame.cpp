/*
 * Runs a round from the first press to a win or loss. That press starts ShootBalls, which fires,
 * lets the turret aim and then waits for the balls in m_shootBall to finish, while drags bend the
 * body independently of it. The shared latch m_end is set by the last hit, Succ or Fail, and stops
 * input, further shots and a late win. OnStart has to settle BallNum first, because the routine
 * indexes the level's balls by it.
 */
#include "minigames/contest/dodgeball/DodgeBallMiniGame.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/FieldRange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/PointerEventData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "gameflow/LevelContext.h"
#include "minigames/common/LifeHeart.h"
#include "minigames/common/TextLabel3D.h"
#include "minigames/contest/dodgeball/Ball1.h"
#include "minigames/contest/dodgeball/DodgeBallLevel.h"
#include "minigames/contest/dodgeball/UIDodgeBall.h"

ENGINE_REGISTER_TYPE(DodgeBallMiniGame, MiniGame, "DodgeBallMiniGame") {
    type.Field("UI", &DodgeBallMiniGame::UI);
    type.Field("BallCounter", &DodgeBallMiniGame::BallCounter);
    type.Field("BallNum", &DodgeBallMiniGame::BallNum, engine::FieldRange::Count());
    type.Field("Hearts", &DodgeBallMiniGame::Hearts);
    type.Field("Camera", &DodgeBallMiniGame::Camera);
    type.Field("ConfettiFx", &DodgeBallMiniGame::ConfettiFx);
    type.Field("Hp", &DodgeBallMiniGame::Hp, engine::FieldRange::Count());
    type.Field("BallSpeed", &DodgeBallMiniGame::BallSpeed,
               engine::FieldRange::Between(0.01, 1000, "a speed"));
    type.Field("CameraYRotRange", &DodgeBallMiniGame::CameraYRotRange,
               engine::FieldRange::Between(0, 180, "degrees"));
    type.Operation("OnPress", &DodgeBallMiniGame::OnPress);
    type.Operation("OnDrag", &DodgeBallMiniGame::OnDrag);
    type.Operation("OnRelease", &DodgeBallMiniGame::OnRelease);
    type.Operation("ShowTutorial", &DodgeBallMiniGame::ShowTutorial);
    type.Operation("Fail", &DodgeBallMiniGame::Fail);
    type.Operation("PlayConfettiFx", &DodgeBallMiniGame::PlayConfettiFx);
}

void DodgeBallMiniGame::OnStart() {
    Level = dynamic_cast<DodgeBallLevel*>(LevelContext::Level());
    if (Camera) m_cameraRot = Camera->GetTransform().LocalEulerAngles();
    if (!Level) {
        engine::Log::Warn("dodge ball: no DodgeBallLevel is loaded beside its controller");
        return;
    }
    if (Level->BallSpeed > 0) BallSpeed = Level->BallSpeed;
    if (Level->BallNum > 0) BallNum = Level->BallNum;
    // A shot needs a flying ball; more shots than the yard holds would fire nothing.
    int balls = int(Level->Balls.size());
    if (BallNum > balls) {
        engine::Log::Warn("dodge ball: {} balls asked for but the level holds {}; it fires {}", BallNum,
                          balls, balls);
        BallNum = balls;
    }
    // The rack shows only the balls that will come.
    for (size_t i = size_t(BallNum); i < Level->VisualBalls.size(); ++i)
        if (Level->VisualBalls[i]) Level->VisualBalls[i]->SetActive(false);
    if (BallCounter) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", BallNum);
        BallCounter->SetText(text);
    }
    m_shootBall.reserve(size_t(BallNum));
}

void DodgeBallMiniGame::PlayConfettiFx() {
    if (ConfettiFx) ConfettiFx->Play();
}

void DodgeBallMiniGame::OnPress(const engine::PointerEventData& data) {
    Press(data.position);
}
void DodgeBallMiniGame::OnDrag(const engine::PointerEventData& data) {
    Drag(data.position);
}
void DodgeBallMiniGame::OnRelease(const engine::PointerEventData&) {
    Release();
}

void DodgeBallMiniGame::Press(const engine::Vector2& position) {
    // Once decided the finger does nothing more: the body has fallen or the yard is won.
    if (m_end || !LevelContext::IsPlaying()) return;
    if (!m_start && Level) {
        m_start = true;
        if (UI && UI->TapToStart) UI->TapToStart->SetActive(false);
        LevelContext::PlayStarted();
        m_shooting = StartRoutine(ShootBalls());
    }
    // Drag measures from here, so a new touch elsewhere on the screen doesn't jerk the body by the
    // distance between the two.
    m_lastInputPos = position;
    CancelInvoke("ShowTutorial");
    if (UI) UI->HideTutorial();
}

void DodgeBallMiniGame::Drag(const engine::Vector2& position) {
    if (m_end || !LevelContext::IsPlaying() || !Level) return;
    float width = float(engine::Screen::Width());
    // Both axes are divided by the width, so equal finger travel counts equally: 108 pixels on a
    // screen 1080 wide is 0.1 either way.
    Level->Rotate((position.x - m_lastInputPos.x) / width, (position.y - m_lastInputPos.y) / width);
    if (Camera) {
        // Maps the lean from 0..1 to -range..+range: with a range of 10, 0 gives -10, 0.5 gives 0
        // and 0.75 gives 5 degrees.
        float yaw = CameraYRotRange * 2 * std::clamp(Level->RotateXLerp, 0.f, 1.f) - CameraYRotRange;
        Camera->GetTransform().SetLocalEulerAngles(engine::Vector3(m_cameraRot.x, yaw, m_cameraRot.z));
    }
    m_lastInputPos = position;
}

void DodgeBallMiniGame::Release() {
    if (m_end) return;
    CancelInvoke("ShowTutorial");
    Invoke("ShowTutorial", TutorialDelay);
}

void DodgeBallMiniGame::ShowTutorial() {
    if (UI && !m_end) UI->ShowTutorial();
}

engine::Routine DodgeBallMiniGame::ShootBalls() {
    co_await engine::WaitSeconds(StartDelay);
    // m_end is tested once per shot, so a body that falls during the aiming gets no further ball.
    for (int i = 0; i < BallNum && !m_end; ++i) {
        if (UI) UI->Warn();
        if (BallCounter) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", BallNum - 1 - i);
            BallCounter->SetText(text);
        }
        if (size_t(i) < Level->VisualBalls.size() && Level->VisualBalls[size_t(i)])
            Level->VisualBalls[size_t(i)]->SetActive(false);
        // OnStart has capped BallNum at the size of Balls, so i stays in range; VisualBalls has no
        // such cap and is checked above.
        Ball1* ball = Level->Balls[size_t(i)];
        if (ball && Level->ShootTarget && Level->DollPivot) {
            ball->GetGameObject().SetActive(true);
            const engine::Transform& target = Level->ShootTarget->GetTransform();
            // The flight grows with the turret's distance to its target: 8 units apart gives a
            // flight of 12.
            float reach = glm::length(target.Position() - Level->DollPivot->GetTransform().Position());
            ball->Shoot(target, BallSpeed, FlightFactor * reach);
            // Only balls really fired are listed, so a skipped slot can't hold up the wait at the
            // end.
            m_shootBall.push_back(ball);
            LevelContext::PlaySound("DodgeBall_Shoot");
        }
        // Each pass waits first and then reads the time, so the frame of the shot itself isn't
        // counted towards the 2.5 seconds.
        for (float aimed = 0; aimed < AimDura;) {
            co_await engine::NextFrame();
            float dt = engine::Time::DeltaTime();
            aimed += dt;
            Level->Aim(dt);
        }
    }
    co_await engine::NextFrame();
    auto flying = [this] {
        return std::any_of(m_shootBall.begin(), m_shootBall.end(), [](Ball1* b) { return !b->IsFinish; });
    };
    while (!m_end && flying()) co_await engine::NextFrame();
    // After a final hit this does nothing, since Succ returns when m_end is set.
    Succ();
}

void DodgeBallMiniGame::OnHit() {
    // Without this, a touch after the last heart would queue another Fail and collapse the body
    // again.
    if (Hp < 1) return;
    Hp -= 1;
    // After the decrement Hp is the index of the heart just lost: from 2, Hearts[1] breaks first,
    // then Hearts[0].
    if (size_t(Hp) < Hearts.size() && Hearts[size_t(Hp)]) {
        LifeHeart::Break(*Hearts[size_t(Hp)]);
        engine::Tweens::Scale(Hearts[size_t(Hp)]->GetTransform(), 0.f, HeartShrinkDura);
    }
    LevelContext::Vibrate();
    LevelContext::PlaySound("DodgeBall_Hit");
    if (Hp <= 0) {
        // Set at once and not left to Fail, so that during the 0.45 seconds before it no drag
        // bends the body and no win slips in.
        m_end = true;
        Invoke("Fail", FailDelay);
        if (Level) Level->PlayerDead();
    }
}

void DodgeBallMiniGame::HideOverlay() {
    CancelInvoke("ShowTutorial");
    if (UI) UI->GetGameObject().SetActive(false);
}

void DodgeBallMiniGame::Succ() {
    if (m_end) return;
    m_end = true;
    HideOverlay();
    LevelContext::GameSuccess();
}

void DodgeBallMiniGame::Fail() {
    // Tests the level's state and not m_end, which OnHit has already set by the time this delayed
    // call arrives.
    if (!LevelContext::IsPlaying()) return;
    m_end = true;
    // The routine may still be in its aiming loop, which doesn't look at m_end.
    if (m_shooting) StopRoutine(m_shooting);
    HideOverlay();
    LevelContext::GameFail();
}
