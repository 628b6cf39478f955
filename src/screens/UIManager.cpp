/*
 * Switches the permanent hall and game screens, builds the other screens from templates and closes
 * them by emptying their layer. One manager outlives scene changes: Awake claims both static
 * instances, Start hooks the back action, and OnDestroy undoes both. The game flow reaches it
 * through the GameFlowScreens interface. The helpers Create, DestroyChildren and SetActive accept
 * null, so content that lacks a screen loses only that screen.
 */
#include "screens/UIManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "screens/FailScreen.h"
#include "screens/GameScreen.h"
#include "screens/GuideScreen.h"
#include "screens/MainScreen.h"
#include "screens/PausedScreen.h"
#include "screens/SkinReward.h"
#include "screens/SuccScreen.h"

UIManager* UIManager::Instance = nullptr;

void UIManager::Awake() {
    // A second manager, such as a reloaded main scene would bring, removes itself and leaves both
    // instances pointing at the first.
    if (Instance && Instance != this) {
        GetEngine().Destroy(&GetGameObject());
        return;
    }
    Instance = this;
    GameFlowScreens::Instance = this;
    GetEngine().DontDestroyOnLoad(&GetGameObject());
}

void UIManager::Start() {
    // A duplicate on its way out must not add a listener, since its OnDestroy returns before
    // removing one.
    if (Instance != this) return;
    // The device's back action (Escape on the desktop) pauses the game.
    m_backListener = engine::Input::AddBackListener([this] { ShowPausedScreen(); });
}

void UIManager::OnDestroy() {
    if (Instance != this) return;
    // The listener holds this, so it has to go before the object does.
    engine::Input::RemoveBackListener(m_backListener);
    Instance = nullptr;
    if (GameFlowScreens::Instance == this) GameFlowScreens::Instance = nullptr;
}

void UIManager::SetScore(int score) {
    if (GameScreen) GameScreen->SetScore(score);
}

void UIManager::SetProgresss(float p) {
    if (GameScreen) GameScreen->SetProgresss(p, false);
}

void UIManager::ResetGameScreen(int levelNum, float progress, int score) {
    if (!GameScreen) return;
    GameScreen->SetLevel(levelNum);
    GameScreen->SetProgresss(progress, false);
    GameScreen->SetScore(score);
}

void UIManager::ShowHallUI() {
    SetActive(GameScreen, false);
    SetActive(MainScreen, true);
    if (TouchPad) TouchPad->SetActive(true);
    // Closes any end-of-level screen still open. Top is left alone, so a shop or settings screen
    // there stays.
    DestroyChildren(Popup);
}

void UIManager::ShowGameUI() {
    SetActive(GameScreen, true);
    SetActive(MainScreen, false);
    if (TouchPad) TouchPad->SetActive(true);
    DestroyChildren(Popup);
    if (MainScreen) MainScreen->NeedClickToStart = false;
}

// The game screen is left as it is here, while ShowFailUI switches it off.
void UIManager::ShowResultUI() {
    SetActive(MainScreen, false);
    if (TouchPad) TouchPad->SetActive(false);
    DestroyChildren(Popup);
}

void UIManager::ShowFailUI() {
    SetActive(GameScreen, false);
    if (!FailScreen::Instance()) Create(FailureScreenPrefab, Popup, "fail screen");
}

void UIManager::ShowSuccScreen() {
    if (!SuccScreen::Instance()) Create(SuccScreenPrefab, Popup, "success screen");
}

void UIManager::ShowCompleteScreen() {
    Create(CompleteScreenPrefab, Popup, "completion screen");
}

void UIManager::ShowReviveScreen() {
    Create(ReviveScreenPrefab, Popup, "revive screen");
}

void UIManager::ShowPausedScreen() {
    // Each back press comes here too; the check keeps a second pause screen from being stacked on
    // the first.
    if (!PausedScreen::Instance()) Create(PausedScreenPrefab, Popup, "pause screen");
}

// The result is null when the template or the layer is missing, so the caller must be ready to go
// on without a popup.
engine::GameObject* UIManager::ShowSkinReward() {
    return Create(SkinRewardPrefab, Popup, "skin reward popup");
}

void UIManager::ShowSettingScreen() {
    Create(SettingScreenPrefab, Top, "settings screen");
}

void UIManager::ShowShopScreen() {
    Create(ShopScreenPrefab, Top, "shop screen");
}

void UIManager::ApplySettings() {
    // The screen is made only for what its OnEnable does, applying the stored sound switch to the
    // listener volume, and is then removed. Clearing the layer also closes a shop or settings
    // screen that was already open there, and the settings screen's OnDestroy sets the time scale
    // to 1.
    ShowSettingScreen();
    DestroyChildren(Top);
}

void UIManager::OnLevelLoaded() {
    if (GameScreen) GameScreen->OnGameStart();
    if (LoadingScreen) LoadingScreen->SetActive(false);
}

void UIManager::OnPlayStarted() {
    if (GameScreen) GameScreen->OnStartGame();
}

void UIManager::HideGameScreen() {
    if (GameScreen) GameScreen->Hide();
}

void UIManager::SetScreensVisible(bool visible) {
    // Switches the manager's own object, and with it the screens hanging below, instead of going
    // through them one by one.
    GetGameObject().SetActive(visible);
}

bool UIManager::ShouldOfferSkinReward() {
    return SkinReward::ShouldOffer();
}

engine::GameObject* UIManager::Create(engine::GameObject* prefab, engine::GameObject* layer,
                                      const char* what) {
    // Missing optional content is skipped, never an error the player sees.
    if (!prefab || !layer) {
        engine::Log::Warn("screens: no {} in the content", what);
        return nullptr;
    }
    // Hanging the new screen under its layer is what lets DestroyChildren find and close it later.
    return GetEngine().Instantiate(*prefab, &layer->GetTransform());
}

void UIManager::DestroyChildren(engine::GameObject* layer) {
    if (!layer) return;
    for (engine::Transform* child : layer->GetTransform().Children())
        GetEngine().Destroy(&child->GetGameObject());
}

void UIManager::SetActive(engine::Component* screen, bool active) {
    // Only components come here; TouchPad and LoadingScreen are plain objects, so their callers
    // check for null themselves.
    if (screen) screen->GetGameObject().SetActive(active);
}

ENGINE_REGISTER_TYPE(UIManager, void, "UIManager") {
    type.Field("CoinUi", &UIManager::CoinUi);
    type.Field("Top", &UIManager::Top);
    type.Field("Popup", &UIManager::Popup);
    type.Field("ScoreTipRoot", &UIManager::ScoreTipRoot);
    type.Field("MainScreen", &UIManager::MainScreen);
    type.Field("GameScreen", &UIManager::GameScreen);
    type.Field("GuideScreen", &UIManager::GuideScreen);
    type.Field("TouchPad", &UIManager::TouchPad);
    type.Field("LoadingScreen", &UIManager::LoadingScreen);
    type.Field("SuccScreenPrefab", &UIManager::SuccScreenPrefab);
    type.Field("FailureScreenPrefab", &UIManager::FailureScreenPrefab);
    type.Field("CompleteScreenPrefab", &UIManager::CompleteScreenPrefab);
    type.Field("ReviveScreenPrefab", &UIManager::ReviveScreenPrefab);
    type.Field("PausedScreenPrefab", &UIManager::PausedScreenPrefab);
    type.Field("SkinRewardPrefab", &UIManager::SkinRewardPrefab);
    type.Field("SettingScreenPrefab", &UIManager::SettingScreenPrefab);
    type.Field("ShopScreenPrefab", &UIManager::ShopScreenPrefab);
    type.Field("ScoreTipPrefab", &UIManager::ScoreTipPrefab);
    type.Operation("ShowHallUI", &UIManager::ShowHallUI);
    type.Operation("ShowGameUI", &UIManager::ShowGameUI);
    type.Operation("ShowPausedScreen", &UIManager::ShowPausedScreen);
    type.Operation("ShowSettingScreen", &UIManager::ShowSettingScreen);
    type.Operation("ShowShopScreen", &UIManager::ShowShopScreen);
}
