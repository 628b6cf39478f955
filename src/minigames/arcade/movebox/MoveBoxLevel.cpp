/*
 * Turns pointer swipes into moves of the first uncleared box and carries the level to its end. A
 * swipe goes from Update through InputGo to the box; ShowProgress then works out marker, counter
 * and progress afresh from the boxes' IsInTarget flags, the one record of what is cleared.
 * Clearing the last box invokes OnMoveFinish by name, which runs the character and ends in Succ,
 * while the timer's end goes through OnTimeOut to Fail. LevelContext::IsPlaying gates the swipes,
 * the timeout and the win.
 */
#include "minigames/arcade/movebox/MoveBoxLevel.h"

#include <cmath>
#include <cstdio>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "gameflow/LevelContext.h"
#include "minigames/arcade/movebox/Moveable.h"
#include "minigames/common/TimerLong.h"

ENGINE_REGISTER_TYPE(MoveBoxLevel, Level, "MoveBoxLevel") {
    type.Field("Timer", &MoveBoxLevel::Timer);
    type.Field("Moveables", &MoveBoxLevel::Moveables);
    type.Field("ConfettiFx", &MoveBoxLevel::ConfettiFx);
    type.Field("CheckPoint", &MoveBoxLevel::CheckPoint);
    type.Field("Player", &MoveBoxLevel::Player);
    type.Field("PlayerMoveSpeed", &MoveBoxLevel::PlayerMoveSpeed);
    type.Field("CountText", &MoveBoxLevel::CountText);
    type.Field("Guide", &MoveBoxLevel::Guide);
    type.Operation("InputGoRight", &MoveBoxLevel::InputGoRight);
    type.Operation("InputGoLeft", &MoveBoxLevel::InputGoLeft);
    type.Operation("OnTimeOut", &MoveBoxLevel::OnTimeOut);
    type.Operation("OnMoveFinish", &MoveBoxLevel::OnMoveFinish);
    type.Operation("PlayConfettiFx", &MoveBoxLevel::PlayConfettiFx);
    type.Operation("Succ", &MoveBoxLevel::Succ);
}

void MoveBoxLevel::Awake() {
    m_fail = false;
    m_pressed = false;
    m_started = false;
    m_running = false;
}

void MoveBoxLevel::OnStart() {
    // The boxes have set themselves up in their Awake: mark the first one and start the clock.
    ShowProgress();
    if (Timer) Timer->StartTimer();
}

void MoveBoxLevel::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::Vector2 at = engine::Input::MousePosition();
        m_startInput = engine::Vector3(at.x, at.y, 0);
        m_pressed = true;
        // A press made before play begins leaves m_started unset, so the first press during play
        // still hides the guide and reports the start, once.
        if (!m_started && LevelContext::IsPlaying()) {
            m_started = true;
            if (Guide) Guide->SetActive(false);
            LevelContext::PlayStarted();
        }
    }
    if (engine::Input::GetMouseButtonUp(0) && m_pressed) {
        // Only a release whose press this level saw is a swipe.
        m_pressed = false;
        float dx = engine::Input::MousePosition().x - m_startInput.x;
        float width = float(engine::Screen::Width());
        // On a screen 1000 pixels wide, 60 pixels to the side count as a swipe and 40 do not.
        // Vertical movement is ignored, and the width check keeps the division from zero.
        if (width > 0 && std::fabs(dx) / width > MinSwipe) {
            if (dx > 0)
                InputGoRight();
            else
                InputGoLeft();
        }
    }
}

void MoveBoxLevel::InputGoRight() {
    InputGo(true);
}

void MoveBoxLevel::InputGoLeft() {
    InputGo(false);
}

void MoveBoxLevel::InputGo(bool right) {
    if (!LevelContext::IsPlaying()) return;
    Moveable* box = NextBox();
    // A swipe the wrong way is simply lost.
    if (!box || box->IsGoToRight != right) return;
    // The box sets IsInTarget at once, not when its slide ends, so the calls below already see the
    // following box as next and a quick second swipe can move that one.
    box->MoveToTarget();
    ShowProgress();
    // Only the swipe that clears the last box sends the character off, so later swipes cannot
    // start the run twice.
    if (!NextBox()) Invoke("OnMoveFinish", FinishDelay);
}

Moveable* MoveBoxLevel::NextBox() const {
    for (Moveable* box : Moveables)
        if (box && !box->IsInTarget) return box;
    return nullptr;
}

int MoveBoxLevel::Cleared() const {
    int n = 0;
    for (const Moveable* box : Moveables) n += box && box->IsInTarget ? 1 : 0;
    return n;
}

void MoveBoxLevel::ShowProgress() {
    // Once all boxes are cleared this is null, which matches no box, so every highlight goes off.
    Moveable* next = NextBox();
    for (Moveable* box : Moveables)
        if (box) box->ShowNext(box == next);
    if (CountText) {
        char text[24];
        std::snprintf(text, sizeof text, "%d/%d", Cleared(), int(Moveables.size()));
        CountText->SetText(text);
    }
    // An empty list reports full progress instead of dividing by zero; 2 cleared out of 5 reports
    // 0.4.
    LevelContext::Progress(Moveables.empty() ? 1.f : float(Cleared()) / float(Moveables.size()));
}

void MoveBoxLevel::OnTimeOut() {
    if (!LevelContext::IsPlaying()) return;
    Fail();
}

void MoveBoxLevel::Fail() {
    m_fail = true;
    // Stop ends only the sway: a box already sliding to its target is moved by a tween and carries
    // on.
    for (Moveable* box : Moveables)
        if (box) box->Stop();
    LevelContext::GameFail();
}

void MoveBoxLevel::OnMoveFinish() {
    // The method is also registered as an operation, so the flag keeps a second call from starting
    // another run.
    if (m_running) return;
    m_running = true;
    if (Timer) Timer->Stop();
    if (!Player) {
        Succ();
        return;
    }
    Player->SetTrigger("Run");
    engine::Transform& character = Player->GetTransform();
    // Without a check point the target is the character's own position: the distance is 0 and the
    // run has no length.
    engine::Vector3 to = CheckPoint ? CheckPoint->GetTransform().Position() : character.Position();
    float distance = glm::length(to - character.Position());
    // 10 units at speed 5 take 2 seconds; a speed of zero or less gives a duration of 0 rather
    // than a division by zero.
    float duration = PlayerMoveSpeed > 0 ? distance / PlayerMoveSpeed : 0.f;
    engine::Tweens::Move(character, to, duration).SetEase(engine::Ease::Linear).OnComplete([this] {
        if (Player) Player->SetTrigger("Idle");
        Succ();
    });
}

void MoveBoxLevel::Succ() {
    // Play is checked again here because the run takes time and the level may have left play since
    // the last swipe.
    if (!LevelContext::IsPlaying()) return;
    LevelContext::GameSuccess();
}

void MoveBoxLevel::PlayConfettiFx() {
    if (ConfettiFx) ConfettiFx->Play();
}
