/*
 * Counts whole seconds by having Schedule post itself again through Invoke until TotalSecond is
 * reached. Each step redraws the label from m_passed, the only state. Stop cancels the pending
 * step and leaves m_passed as it is.
 */
#include "minigames/common/TimerLong.h"

#include <cstdio>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "minigames/common/TextLabel3D.h"

ENGINE_REGISTER_TYPE(TimerLong, void, "TimerLong") {
    type.Field("TimeText", &TimerLong::TimeText);
    type.Field("ScreenText", &TimerLong::ScreenText);
    type.Field("TotalSecond", &TimerLong::TotalSecond, engine::FieldRange::Seconds());
    type.Field("onTimeOut", &TimerLong::onTimeOut);
    type.Operation("StartTimer", &TimerLong::StartTimer);
    type.Operation("Schedule", &TimerLong::Schedule);
    type.Operation("Stop", &TimerLong::Stop);
    type.Operation("RefreshText", &TimerLong::RefreshText);
}

void TimerLong::Awake() {
    m_passed = 0;
    RefreshText();
}

void TimerLong::StartTimer() {
    Invoke("Schedule", 1);
}

// With TotalSecond at 30, calls 1 to 29 each post the next; the 30th posts none and runs the
// handlers instead.
void TimerLong::Schedule() {
    m_passed += 1;
    if (m_passed < TotalSecond) {
        Invoke("Schedule", 1);
    } else {
        // The handlers run before the label turns to 00:00, so they still see the last second.
        engine::InvokePersistentCalls(onTimeOut, GetGameObject(), engine::OpArg::None());
        m_passed = TotalSecond;
    }
    RefreshText();
}

void TimerLong::Stop() {
    CancelInvoke();
}

void TimerLong::RefreshText() {
    if (!TimeText && !ScreenText) return;
    // The clamp keeps a negative count off the label; 75 seconds left reads 01:15.
    int remaining = TotalSecond - m_passed;
    if (remaining < 0) remaining = 0;
    // A fixed buffer: the label changes every second and must not allocate.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", remaining / 60, remaining % 60);
    if (TimeText) TimeText->SetText(text);
    if (ScreenText) ScreenText->SetText(text);
}
