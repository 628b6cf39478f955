/*
 * Forwards what levels ask for to the services behind it. Outcome, state, score, progress, coins
 * and shakes go to GamePlay::Instance, and each of these calls tests it first, falling back to
 * false, 0 or null. Sound, vibration and random draws bypass the controller, while outfits come
 * from the shop catalogue found through the content passed in.
 */
#include "gameflow/LevelContext.h"

#include "analytics/GAWrapper.h"
#include "device/AudioManager.h"
#include "device/Vibrator.h"
#include "engine/core/Random.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "gameflow/GameFlowScreens.h"
#include "gameflow/GamePlay.h"
#include "shop/ShopCarData.h"
#include "shop/ShopCars.h"

void LevelContext::GameSuccess() {
    if (GamePlay::Instance) GamePlay::Instance->GameSuccess();
}

void LevelContext::GameFail() {
    if (GamePlay::Instance) GamePlay::Instance->GameFail();
}

// Also true in the hall, since GamePlay tests for a state before Result; without a controller it
// is false.
bool LevelContext::IsPlaying() {
    return GamePlay::Instance && GamePlay::Instance->IsPlaying();
}

int LevelContext::CurrentLevel() {
    return GamePlay::Instance ? GamePlay::Instance->CurrentLevel : 0;
}

bool LevelContext::IsSkipping() {
    return GamePlay::Instance && GamePlay::Instance->IsSkipping;
}

::Level* LevelContext::Level() {
    return GamePlay::Instance ? GamePlay::Instance->Level : nullptr;
}

::MiniGame* LevelContext::MiniGame() {
    return GamePlay::Instance ? GamePlay::Instance->MiniGame : nullptr;
}

void LevelContext::PlayStarted() {
    if (auto* screens = GameFlowScreens::Instance) screens->OnPlayStarted();
}

void LevelContext::Score(int value) {
    if (GamePlay::Instance) GamePlay::Instance->Score(value);
}

int LevelContext::Score() {
    return GamePlay::Instance ? GamePlay::Instance->Score() : 0;
}

void LevelContext::Progress(float value) {
    if (GamePlay::Instance) GamePlay::Instance->Progress(value);
}

float LevelContext::Progress() {
    return GamePlay::Instance ? GamePlay::Instance->Progress() : 0.f;
}

// Adds to the running total, whereas Score and Progress replace the stored value.
void LevelContext::AddCoins(int count) {
    if (GamePlay::Instance) GamePlay::Instance->CoinCollected += count;
}

void LevelContext::PlaySound(std::string_view name, float volume) {
    AudioManager::PlaySound(name, volume);
}

void LevelContext::Vibrate() {
    Vibrator::VibratorMedium();
}

void LevelContext::Shake(const engine::Vector3& pos, const engine::Vector3& dir) {
    if (GamePlay::Instance) GamePlay::Instance->Shake(pos, dir);
}

engine::RandomGenerator& LevelContext::Random() {
    return engine::Random::Shared();
}

bool LevelContext::ABTestA() {
    return !GAWrapper::Instance || GAWrapper::Instance->ABTest.A();
}

LevelContext::Outfit LevelContext::PlayerOutfit(engine::Content& content) {
    Outfit outfit;
    ShopCars* cars = ShopCars::Get(content);
    // An empty catalogue has no outfit to fall back on, so the default Outfit, with a null prefab,
    // is returned before any indexing.
    if (!cars || cars->Count() == 0) return outfit;
    // The profile's CarSkin is what the player wears; an outfit the catalogue does not own (a value
    // stored by an older catalogue) falls back to the catalogue's current one.
    int idx = GGame::Game::User().CarSkin.Value();
    // DataList is indexed next with no further check, so the index leaving this line must lie
    // inside the list.
    if (cars->IsLock(idx)) idx = cars->GetCurrent();
    const ShopCarData& car = cars->DataList[size_t(idx)];
    outfit.prefab = car.GetPrefab(content);
    // An outfit without colours leaves hasColour false, which tells the caller that the white in
    // colour is just the default and not a choice.
    if (!car.Colours.empty()) {
        outfit.hasColour = true;
        outfit.colour = car.Colours[size_t(car.GetCurrentColour())].Mat1;
    }
    return outfit;
}

// The listener stays with the catalogue until removed, so an owner captured by fn has to remove it
// before going away.
int LevelContext::AddOutfitListener(engine::Content& content, std::function<void()> fn) {
    ShopCars* cars = ShopCars::Get(content);
    return cars ? cars->onWornChanged.AddListener(std::move(fn)) : 0;
}

void LevelContext::RemoveOutfitListener(engine::Content& content, int handle) {
    // Lets a caller pass back the 0 it got when there was no catalogue, without checking it first.
    if (handle == 0) return;
    if (ShopCars* cars = ShopCars::Get(content)) cars->onWornChanged.RemoveListener(handle);
}
