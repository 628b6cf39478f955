#include "screens/ScreenBot.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "screens/PausedScreen.h"
#include "screens/ReviveScreen.h"
#include "screens/SettingScreen.h"

namespace {

// The live screen of type T, when one is up on a canvas that is showing.
template <typename T>
T* FindScreen(engine::Engine& engine) {
    T* screen = engine.FindObjectOfType<T>();
    if (!screen || screen->IsDestroyed()) return nullptr;
    auto* canvas = screen->template GetComponentInParent<engine::Canvas>();
    return canvas && canvas->IsActiveAndEnabled() ? screen : nullptr;
}

}  // namespace

engine::Button* ScreenBot::FindButton(engine::GameObject& root, std::string_view operation) {
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>()) {
        if (!button->IsInteractable()) continue;
        for (const engine::PersistentCall& call : button->OnClick)
            if (call.Operation == operation) return button;
    }
    return nullptr;
}

bool ScreenBot::Tap(const engine::Component& widget, double now) {
    if (!m_finger.TapWidget(widget)) return false;
    m_check.Acted(now);
    return true;
}

bool ScreenBot::Reacting(engine::GameObject* screen, double now) {
    uint64_t id = screen ? screen->GetInstanceID() : 0;
    if (id != m_screenId) {
        m_screenId = id;
        m_askedVideo = m_videoAnswered = false;
        m_check.Reset();
        m_readyAt = now + m_random.Range(0.6f, 1.2f);
    }
    return now < m_readyAt;
}

void ScreenBot::Tick(engine::Engine& engine) {
    // Real time: a paused game still has to be tapped back.
    double now = engine::Time::UnscaledTime();
    engine::GameObject* screen = nullptr;
    if (auto* paused = FindScreen<PausedScreen>(engine))
        screen = &paused->GetGameObject();
    else if (auto* settings = FindScreen<SettingScreen>(engine))
        screen = &settings->GetGameObject();
    else if (auto* revive = FindScreen<ReviveScreen>(engine); revive && !revive->IsClose())
        screen = &revive->GetGameObject();
    if (Reacting(screen, now) || !screen) return;
    auto* revive = screen->GetComponent<ReviveScreen>();
    if (revive && revive->IsRequesting()) {
        // The retry tap took: the video is on its way.
        m_check.Worked();
        m_videoAnswered = true;
        return;
    }
    // The last tap is still on its way.
    if (m_check.Watching() && !m_check.Overdue(now)) return;

    if (revive) {
        AnswerRevive(*revive, now);
        return;
    }
    // A pause or settings screen that stays after a few taps is left with the device's back.
    if (m_check.GaveUp()) {
        engine::Input::Back();
        m_check.Reset();
        m_check.Acted(now);
        return;
    }
    if (auto* paused = screen->GetComponent<PausedScreen>())
        Tap(*paused, now);  // anywhere on it
    else if (auto* close = FindButton(*screen, "OnClickClose"))
        Tap(*close, now);
}

bool ScreenBot::AnswerRevive(ReviveScreen& revive, double now) {
    engine::GameObject& screen = revive.GetGameObject();
    // One video per screen: once it has come back without paying out, or its button never took,
    // the bot declines.
    bool videoTried = m_videoAnswered || (m_askedVideo && m_check.GaveUp());
    if (m_settings.watchAds && !videoTried) {
        if (auto* retry = FindButton(screen, "OnClickRetry")) {
            m_askedVideo = true;
            return Tap(*retry, now);
        }
        return false;
    }
    if (m_askedVideo) {
        m_askedVideo = false;
        m_check.Reset();
    }
    auto* noThanks = FindButton(screen, "OnClickNoThank");
    return noThanks && noThanks->GetGameObject().ActiveInHierarchy() && Tap(*noThanks, now);
}
