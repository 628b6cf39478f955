/*
 * Holds the time scale at 0 from Start until OnDestroy. A tap only destroys the object; it is the
 * teardown that sets the scale back to 1.
 */
#include "screens/PausedScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

void PausedScreen::Start() {
    engine::Time::SetTimeScale(0);
}

void PausedScreen::OnDestroy() {
    UISingletonScreen::OnDestroy();
    engine::Time::SetTimeScale(1);
}

void PausedScreen::OnPointerClick(const engine::PointerEventData&) {
    GetEngine().Destroy(&GetGameObject());
}

ENGINE_REGISTER_TYPE(PausedScreen, void, "PausedScreen") {}
