/*
 * Runs the round from presses and knock-outs. m_start turns true on the first accepted press; from
 * then on the bar sweeps and later presses are jumps. Update watches the bar's angle and, once,
 * stops time for the guide until the next press. Every knocked-out rival leads to a fresh count of
 * those standing, while the player's own knock-out calls Fail directly. Succ and Fail do nothing
 * unless the level is being played.
 */
#include "minigames/arcade/obstaclejump/ObstacleJumpMiniGame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "gameflow/LevelContext.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpAI.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpLevel.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpPlayer.h"
#include "minigames/arcade/obstaclejump/UIObstacleJump.h"

ENGINE_REGISTER_TYPE(ObstacleJumpMiniGame, MiniGame, "ObstacleJumpMiniGame") {
    type.Field("UI", &ObstacleJumpMiniGame::UI);
    type.Field("ConfettiFx", &ObstacleJumpMiniGame::ConfettiFx);
    type.Field("GuideStartAngle", &ObstacleJumpMiniGame::GuideStartAngle,
               engine::FieldRange::Between(0, 360));
    type.Field("GuideEndAngle", &ObstacleJumpMiniGame::GuideEndAngle, engine::FieldRange::Between(0, 360));
    type.Operation("OnPress", &ObstacleJumpMiniGame::OnPress);
    type.Operation("OnAiDead", &ObstacleJumpMiniGame::OnAiDead);
    type.Operation("Succ", &ObstacleJumpMiniGame::Succ);
    type.Operation("Fail", &ObstacleJumpMiniGame::Fail);
    type.Operation("PlayConfettiFx", &ObstacleJumpMiniGame::PlayConfettiFx);
}

void ObstacleJumpMiniGame::Awake() {
    HasShowObstacleJumpGuide.Init();
    // The level may not be in the scene yet, so OnStart and OnPress look again; once found, it is
    // kept.
    FindLevel();
    if (UI && UI->Guide) UI->Guide->SetActive(false);
}

void ObstacleJumpMiniGame::OnStart() {
    // The game flow makes this controller before the level: the level is in the scene from now on.
    FindLevel();
    if (UI) UI->ShowRivals(StandingRivals());
}

void ObstacleJumpMiniGame::FindLevel() {
    if (!Level) Level = GetEngine().FindObjectOfType<ObstacleJumpLevel>();
}

bool ObstacleJumpMiniGame::IsGuideShown() const {
    return UI && UI->Guide && UI->Guide->ActiveSelf();
}

void ObstacleJumpMiniGame::OnPress() {
    FindLevel();
    // A press while the player is in the air is dropped, not kept for the landing.
    if (!LevelContext::IsPlaying() || !Level || !Level->Player || Level->Player->IsJumping()) return;
    if (!m_start) {
        if (UI && UI->StartScreen) UI->StartScreen->SetActive(false);
        m_start = true;
        Level->SetObstacleSpeed(1);
        LevelContext::PlayStarted();
        return;
    }
    // The press that closes the guide is also a jump, so time has to run again before Jump is
    // called.
    if (IsGuideShown()) {
        UI->Guide->SetActive(false);
        engine::Time::SetTimeScale(1);
    }
    Level->Player->Jump();
    LevelContext::PlaySound("ObstacleJump_Jump");
}

void ObstacleJumpMiniGame::Update() {
    UpdateGuide();
}

void ObstacleJumpMiniGame::UpdateGuide() {
    if (!m_start || !LevelContext::IsPlaying() || HasShowObstacleJumpGuide.Value() ||
        LevelContext::ABTestA())
        return;
    if (!Level || !Level->Player || Level->Player->IsJumping()) return;
    const engine::Transform* bar = Level->ObstacleTransform();
    if (!bar) return;
    float angle = bar->LocalEulerAngles().y;
    // Both ends are inclusive: with the defaults 0 and 10, an angle of 4 passes and 350 does not.
    // The start must not exceed the end, since 350 to 10 would reject every angle.
    if (angle < GuideStartAngle || angle > GuideEndAngle) return;
    HasShowObstacleJumpGuide.Value(true);
    if (UI && UI->Guide) UI->Guide->SetActive(true);
    engine::Time::SetTimeScale(0);
}

int ObstacleJumpMiniGame::StandingRivals() const {
    int standing = 0;
    if (Level)
        for (const ObstacleJumpAI* ai : Level->AIs())
            if (!ai->IsDead()) ++standing;
    return standing;
}

// The count reads IsDead, so a rival must be marked dead before this is called.
void ObstacleJumpMiniGame::OnAiDead() {
    int standing = StandingRivals();
    if (UI) UI->ShowRivals(standing);
    // Zero also comes back for a level without rivals, and the test for an empty list keeps that
    // from counting as a win.
    if (Level && standing == 0 && !Level->AIs().empty()) Succ();
}

void ObstacleJumpMiniGame::Succ() {
    if (!LevelContext::IsPlaying()) return;
    if (Level) Level->SetObstacleSpeed(0);
    if (UI) UI->GetGameObject().SetActive(false);
    LevelContext::GameSuccess();
}

void ObstacleJumpMiniGame::Fail() {
    if (!LevelContext::IsPlaying()) return;
    if (Level) Level->SetObstacleSpeed(0);
    if (UI) UI->GetGameObject().SetActive(false);
    LevelContext::GameFail();
}

void ObstacleJumpMiniGame::PlayConfettiFx() {
    if (ConfettiFx) ConfettiFx->Play();
}
