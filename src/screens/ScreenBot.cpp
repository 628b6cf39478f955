#include "screens/ScreenBot.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "screens/PausedScreen.h"
#include "screens/ReviveScreen.h"
#include "screens/SettingScreen.h"

namespace {

// The first live screen of type T on any canvas that is up.
template <typename T>
T* FindScreen(engine::Engine& engine) {
    auto* ui = engine.GetSystem<engine::UISystem>();
    if (!ui) return nullptr;
    for (engine::Canvas* canvas : ui->SortedCanvases())
        for (T* screen : canvas->GetGameObject().GetComponentsInChildren<T>())
            if (!screen->IsDestroyed() && !screen->GetGameObject().IsDestroyed()) return screen;
    return nullptr;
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

bool ScreenBot::Tap(const engine::Component& widget) {
    auto* rect = widget.GetComponent<engine::RectTransform>();
    if (!rect) return false;
    engine::Vector2 at = rect->ScreenRect().Center();
    engine::Input::Press(PointerId, at);
    // Queued behind the press, so the finger is lifted in the next frame: a click.
    engine::Input::Release(PointerId, at);
    return true;
}

bool ScreenBot::Reacting(engine::GameObject* screen, double now) {
    uint64_t id = screen ? screen->GetInstanceID() : 0;
    if (id != m_screenId) {
        m_screenId = id;
        m_askedVideo = false;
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

    bool pressed = false;
    if (auto* paused = screen->GetComponent<PausedScreen>()) {
        pressed = Tap(*paused);  // anywhere on it
    } else if (screen->GetComponent<SettingScreen>()) {
        if (auto* close = FindButton(*screen, "OnClickClose")) pressed = Tap(*close);
    } else {
        pressed = AnswerRevive(*screen, now);
    }
    // A tap takes two frames to land; give the screen time to answer before looking again.
    if (pressed) m_readyAt = now + 0.5;
}

bool ScreenBot::AnswerRevive(engine::GameObject& screen, double now) {
    auto* revive = screen.GetComponent<ReviveScreen>();
    if (!revive || revive->IsRequesting()) return false;
    if (m_settings.watchAds) {
        // One request per screen: when it is not granted, the count-down decides.
        if (m_askedVideo) return false;
        if (auto* retry = FindButton(screen, "OnClickRetry")) {
            m_askedVideo = true;
            return Tap(*retry);
        }
        return false;
    }
    auto* noThanks = FindButton(screen, "OnClickNoThank");
    return noThanks && Tap(*noThanks);
}
