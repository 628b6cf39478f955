/*
 * Runs the countdown as a routine whose handle, m_co, is also what IsCounting reads. StartTimer
 * stops a running count before starting the next, and HideNum ends one without a time-out.
 */
#include "minigames/arcade/hopscotch/Timer.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "minigames/arcade/hopscotch/HopScotchLevel.h"
#include "minigames/common/TextLabel3D.h"

ENGINE_REGISTER_TYPE(Timer, void, "Timer") {
    type.Field("TimerStartText", &Timer::TimerStartText);
    type.Field("TimerText", &Timer::TimerText);
    type.Operation("SetIdle", &Timer::SetIdle);
    type.Operation("StartTimer", &Timer::StartTimer);
    type.Operation("HideNum", &Timer::HideNum);
}

void Timer::SetIdle() {
    if (TimerStartText) TimerStartText->SetActive(true);
    if (TimerText) TimerText->GetGameObject().SetActive(false);
}

void Timer::StartTimer() {
    if (TimerText) TimerText->GetGameObject().SetActive(true);
    StopCountDown();
    m_co = StartRoutine(CountDown());
}

void Timer::HideNum() {
    if (TimerStartText) TimerStartText->SetActive(false);
    if (TimerText) TimerText->SetText("");
    StopCountDown();
}

void Timer::StopCountDown() {
    StopRoutine(m_co);
}

engine::Routine Timer::CountDown() {
    for (int left = Steps; left >= 1; --left) {
        // A fixed buffer: the text changes every second and must not allocate.
        char text[8];
        // The zero is a fixed prefix, so 5 gives "05"; a count starting at 10 would show "010".
        std::snprintf(text, sizeof text, "0%d", left);
        if (TimerText) TimerText->SetText(text);
        co_await engine::WaitSeconds(StepDura);
    }
    if (TimerStartText) TimerStartText->SetActive(false);
    if (TimerText) TimerText->SetText("");
    // Cleared before the level is told, so OnTimeOut may start the next countdown: its
    // StopCountDown then doesn't act on this routine, and the new handle isn't overwritten
    // afterwards.
    m_co = {};
    if (auto* level = GetComponentInParent<HopScotchLevel>()) level->OnTimeOut();
}
