/*
 * Keeps three things in step: the stored sound switch, the listener volume and the sprite. Both
 * the button's own click and the settings screen go through the static Toggle, which changes the
 * stored value and leaves the rest to Refresh.
 */
#include "screens/SoundButton.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/Game.h"
#include "foundation/User.h"

void SoundButton::Start() {
    m_started = true;
    Refresh(img, onSprite, offSprite);
    if (auto* button = GetComponent<engine::Button>()) button->AddClickListener([this] { Toggle(); });
}

void SoundButton::OnEnable() {
    // The first showing is refreshed by Start, with the click handler.
    if (m_started) Refresh(img, onSprite, offSprite);
}

void SoundButton::Toggle() {
    Toggle(img, onSprite, offSprite);
}

void SoundButton::Refresh(engine::Image* image, const std::string& on, const std::string& off) {
    bool enabled = GGame::Game::User().SoundEnable.Value();
    engine::AudioListener::SetVolume(enabled ? 1.f : 0.f);
    if (image) image->SetSprite(enabled ? on : off);
}

void SoundButton::Toggle(engine::Image* image, const std::string& on, const std::string& off) {
    auto& user = GGame::Game::User();
    // The volume decides the direction, not the stored value: at 1 the switch is stored as false
    // and Refresh shows the off sprite; at 0.5 neither branch runs, and a stored true brings the
    // volume to 1.
    float volume = engine::AudioListener::Volume();
    if (volume == 0) {
        engine::AudioListener::SetVolume(1);
        user.SoundEnable.Value(true);
    } else if (volume == 1) {
        engine::AudioListener::SetVolume(0);
        user.SoundEnable.Value(false);
    }
    Refresh(image, on, off);
}

ENGINE_REGISTER_TYPE(SoundButton, void, "SoundButton") {
    type.Field("img", &SoundButton::img);
    type.Field("onSprite", &SoundButton::onSprite);
    type.Field("offSprite", &SoundButton::offSprite);
    // Toggle is overloaded, so the cast is needed to pick the one without arguments.
    type.Operation("Toggle", static_cast<void (SoundButton::*)()>(&SoundButton::Toggle));
}
