/*
 * Shows the profile's VibratorEnable as one of two sprites and flips it on a click. The component
 * keeps no copy of the flag, so the static methods serve any image.
 */
#include "screens/VibratorButton.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/Game.h"
#include "foundation/User.h"

void VibratorButton::Start() {
    m_started = true;
    Refresh(img, onSprite, offSprite);
    if (auto* button = GetComponent<engine::Button>()) button->AddClickListener([this] { Toggle(); });
}

void VibratorButton::OnEnable() {
    // Before Start has run this does nothing, as Start draws the first picture itself; later
    // enables pick up a change made elsewhere.
    if (m_started) Refresh(img, onSprite, offSprite);
}

void VibratorButton::Toggle() {
    Toggle(img, onSprite, offSprite);
}

void VibratorButton::Refresh(engine::Image* image, const std::string& on, const std::string& off) {
    if (image) image->SetSprite(GGame::Game::User().VibratorEnable.Value() ? on : off);
}

void VibratorButton::Toggle(engine::Image* image, const std::string& on, const std::string& off) {
    auto& enabled = GGame::Game::User().VibratorEnable;
    enabled.Value(!enabled.Value());
    Refresh(image, on, off);
}

ENGINE_REGISTER_TYPE(VibratorButton, void, "VibratorButton") {
    type.Field("img", &VibratorButton::img);
    type.Field("onSprite", &VibratorButton::onSprite);
    type.Field("offSprite", &VibratorButton::offSprite);
    // The cast picks the overload without arguments; the bare name would be ambiguous.
    type.Operation("Toggle", static_cast<void (VibratorButton::*)()>(&VibratorButton::Toggle));
}
