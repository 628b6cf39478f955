/*
 * Registers the overlay's two object references by name; it has no behaviour itself.
 */
#include "minigames/arcade/guessthebox/UIGuessTheBox.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(UIGuessTheBox, void, "UIGuessTheBox") {
    type.Field("StartScreen", &UIGuessTheBox::StartScreen);
    type.Field("Hint", &UIGuessTheBox::Hint);
}
