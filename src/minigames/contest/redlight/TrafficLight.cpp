/*
 * Shows the light phase by switching two lamp objects, with a routine that blinks the red one
 * during the warning. The setters and OnGameEnd stop the blink first, so that an old routine
 * cannot switch the red lamp in a later phase, and at most one blink runs at a time.
 */
#include "minigames/contest/redlight/TrafficLight.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(TrafficLight, void, "TrafficLight") {
    type.Field("GreenLight", &TrafficLight::GreenLight);
    type.Field("RedLight", &TrafficLight::RedLight);
    type.Field("WarringDura", &TrafficLight::WarringDura, engine::FieldRange::Seconds());
    type.Operation("SetGreen", &TrafficLight::SetGreen);
    type.Operation("SetRed", &TrafficLight::SetRed);
    type.Operation("SetWarrning", &TrafficLight::SetWarrning);
    type.Operation("OnGameEnd", &TrafficLight::OnGameEnd);
}

void TrafficLight::Show(engine::GameObject* lamp, bool on) {
    if (lamp) lamp->SetActive(on);
}

void TrafficLight::StopBlink() {
    if (m_WarrningCo) StopRoutine(m_WarrningCo);
    // The empty handle marks that no blink is running, so a repeated call stops nothing.
    m_WarrningCo = {};
}

void TrafficLight::SetGreen() {
    StopBlink();
    Show(GreenLight, true);
    Show(RedLight, false);
}

void TrafficLight::SetRed() {
    StopBlink();
    Show(GreenLight, false);
    Show(RedLight, true);
}

void TrafficLight::SetWarrning() {
    StopBlink();
    // The green lamp is not touched here or in Blink, so after green it stays lit through the
    // warning.
    m_WarrningCo = StartRoutine(Blink());
}

engine::Routine TrafficLight::Blink() {
    // Runs until StopBlink. At 0.05 a full blink takes 0.1 seconds, about five in a warning of
    // half a second.
    while (true) {
        Show(RedLight, true);
        co_await engine::WaitSeconds(WarringDura);
        Show(RedLight, false);
        co_await engine::WaitSeconds(WarringDura);
    }
}

void TrafficLight::OnGameEnd() {
    // The blink may stop with the red lamp lit or dark, so the lamp is settled below.
    StopBlink();
    // Ended during green or the warning the post shows green; ended during red it stays red.
    if (GreenLight && GreenLight->ActiveSelf()) Show(RedLight, false);
}
