/*
 * Holds the text keys for events, so that code which raises an event and code which listens for it
 * can share one spelling. The listener map is keyed by std::string, so a constant is matched there
 * by its characters. Comparing two of these constants with == would compare pointers instead. They
 * are inline, so including the header in several sources still gives one definition of each.
 */
#pragma once
// The names of the events of the EventManager registry; each constant is its own name.

namespace EventName {

// An ordinary non-empty key, neither null nor "", so a lookup with it searches for the text
// "None".
inline constexpr const char* None = "None";
inline constexpr const char* Test = "Test";
inline constexpr const char* CurrentScoreChanged = "CurrentScoreChanged";
inline constexpr const char* BestScoreChanged = "BestScoreChanged";
inline constexpr const char* CoinChanged = "CoinChanged";
inline constexpr const char* GoldChanged = "GoldChanged";
inline constexpr const char* ItemSelectChanged = "ItemSelectChanged";
inline constexpr const char* PurchaseOk = "PurchaseOk";
inline constexpr const char* RemoveAds = "RemoveAds";
inline constexpr const char* Relive = "Relive";
inline constexpr const char* PauseGame = "PauseGame";
inline constexpr const char* StaminaChanged = "StaminaChanged";
inline constexpr const char* KeyChanged = "KeyChanged";
inline constexpr const char* LevelItemClicked = "LevelItemClicked";
inline constexpr const char* ChallengeBuyBall = "ChallengeBuyBall";
inline constexpr const char* GotoMainMenuScreen = "GotoMainMenuScreen";
inline constexpr const char* GotoShop = "GotoShop";
inline constexpr const char* Rate = "Rate";
inline constexpr const char* ShowRank = "ShowRank";
inline constexpr const char* StartGameSolo = "StartGameSolo";
inline constexpr const char* StartGameVersus = "StartGameVersus";
inline constexpr const char* GameStarted = "GameStarted";
inline constexpr const char* GameOver = "GameOver";
inline constexpr const char* UpdateBallPos = "UpdateBallPos";
// A different key from RemoveAds: a listener on one does not hear the other.
inline constexpr const char* NoAds = "NoAds";
inline constexpr const char* GameModeChanged = "GameModeChanged";
inline constexpr const char* OneHeroDeadOrMiss = "OneHeroDeadOrMiss";
// The "On" prefix is part of the key, so "KillNumChanged" would not match.
inline constexpr const char* OnKillNumChanged = "OnKillNumChanged";
inline constexpr const char* OnPlayerKillOthers = "OnPlayerKillOthers";
inline constexpr const char* OnStageLoaded = "OnStageLoaded";
inline constexpr const char* OnDoubleRewardGet = "OnDoubleRewardGet";
inline constexpr const char* UsernameChanged = "UsernameChanged";
inline constexpr const char* OnSkinChanged = "OnSkinChanged";
inline constexpr const char* OnCubeColorChanged = "OnCubeColorChanged";
inline constexpr const char* HitBound = "HitBound";

}  // namespace EventName
