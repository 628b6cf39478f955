/*
 * Registers the guide screen's type with its two operations, whose bodies are empty.
 */
#include "screens/GuideScreen.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(GuideScreen, void, "GuideScreen") {
    type.Operation("OnStartGame", &GuideScreen::OnStartGame);
    type.Operation("OnGameFinish", &GuideScreen::OnGameFinish);
}
