/*
 * Turns one finger's press, drag and release into a walking direction or a switch between person
 * and plant, and passes the outcome on to the level flow. OnPress claims the pointer and OnRelease
 * frees it; drags and releases from other pointers are dropped. The tutorial is scheduled on
 * release and cancelled by the next accepted press. Succ and DoFail both check that play is still
 * going on, so an outcome that arrives after the level is decided has no effect.
 */
#include "minigames/contest/dollmaze/DollMazeMiniGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/PointerEventData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "gameflow/LevelContext.h"
#include "minigames/contest/dollmaze/DollMazeLevel.h"
#include "minigames/contest/dollmaze/MazePlayer.h"
#include "minigames/contest/dollmaze/UIDollMaze.h"

ENGINE_REGISTER_TYPE(DollMazeMiniGame, MiniGame, "DollMazeMiniGame") {
    type.Field("UI", &DollMazeMiniGame::UI);
    type.Field("Camera", &DollMazeMiniGame::Camera);
    type.Field("ConfettiFx", &DollMazeMiniGame::ConfettiFx);
    type.Operation("OnPress", &DollMazeMiniGame::OnPress);
    type.Operation("OnDrag", &DollMazeMiniGame::OnDrag);
    type.Operation("OnRelease", &DollMazeMiniGame::OnRelease);
    type.Operation("ShowTutorial", &DollMazeMiniGame::ShowTutorial);
    type.Operation("Succ", &DollMazeMiniGame::Succ);
    type.Operation("Fail", &DollMazeMiniGame::Fail);
    type.Operation("DoFail", &DollMazeMiniGame::DoFail);
    type.Operation("PlayConfettiFx", &DollMazeMiniGame::PlayConfettiFx);
}

void DollMazeMiniGame::OnStart() {
    // A level of another type also gives null here, which is why each later use tests Level first.
    Level = dynamic_cast<DollMazeLevel*>(LevelContext::Level());
    if (!Level) engine::Log::Warn("doll maze: no DollMazeLevel is loaded beside its controller");
}

void DollMazeMiniGame::OnPress(const engine::PointerEventData& data) {
    // Pointer 0 counts as a held finger; -1 means none.
    if (m_pointer >= 0) return;
    m_pointer = data.pointerId;
    if (!m_start) {
        m_start = true;
        LevelContext::PlayStarted();
    }
    m_lastInputPos = data.position;
    CancelInvoke("ShowTutorial");
    if (UI) UI->HideTutorial();
    if (Level && Level->Player) Level->Player->SetMoveInput({0, 0});
    m_startPressTime = engine::Time::GetTime();
    m_moved = false;
}

void DollMazeMiniGame::OnDrag(const engine::PointerEventData& data) {
    if (data.pointerId != m_pointer) return;
    // The touch-down point stays fixed during the drag, so this is the whole offset and not the
    // change since the last event: pressed at (100, 200) and now at (130, 240) gives (30, 40).
    if (Level && Level->Player) Level->Player->SetMoveInput(data.position - m_lastInputPos);
    m_moved = true;
}

void DollMazeMiniGame::OnRelease(const engine::PointerEventData& data) {
    if (data.pointerId != m_pointer) return;
    m_pointer = -1;
    CancelInvoke("ShowTutorial");
    Invoke("ShowTutorial", TutorialDelayDura);
    MazePlayer* player = Level ? Level->Player : nullptr;
    if (!player) return;
    // Stop before switching shape: SetPlante leaves the running state alone, so the walk has to be
    // ended here.
    player->SetMoveInput({0, 0});
    // A lift after 0.05 s switches even if the finger dragged; after 0.3 s it switches without a
    // drag, and with one it just stops the walk.
    if (engine::Time::GetTime() - m_startPressTime < TapDura || !m_moved) {
        if (player->IsPlante)
            player->SetPeople();
        else
            player->SetPlante();
    }
    m_moved = false;
}

void DollMazeMiniGame::ShowTutorial() {
    // Once the level is decided the tutorial stays away.
    if (UI && LevelContext::IsPlaying()) UI->ShowTutorial();
}

void DollMazeMiniGame::HideOverlay() {
    if (UI) UI->GetGameObject().SetActive(false);
}

void DollMazeMiniGame::Succ() {
    if (!LevelContext::IsPlaying()) return;
    HideOverlay();
    LevelContext::GameSuccess();
}

void DollMazeMiniGame::Fail() {
    // The level can be decided during the delay, so DoFail checks again when it runs.
    Invoke("DoFail", FailDelayDura);
}

void DollMazeMiniGame::DoFail() {
    if (!LevelContext::IsPlaying()) return;
    HideOverlay();
    LevelContext::GameFail();
}

void DollMazeMiniGame::PlayConfettiFx() {
    if (ConfettiFx) ConfettiFx->Play();
}
