/*
 * Builds each service at its first request and returns the cached object afterwards. The Singleton
 * holder keeps a second reference, which outlives a reset here until its next Create.
 */
#include "foundation/Game.h"

namespace GGame {

::User& Game::User() {
    if (!user) user = Singleton<::User>::Create();
    return *user;
}

LevelManager1& Game::LevelManager() {
    if (!levelManager) levelManager = Singleton<LevelManager1>::Create();
    return *levelManager;
}

::EventManager& Game::EventManager() {
    if (!eventManager) eventManager = Singleton<::EventManager>::Create();
    return *eventManager;
}

// References handed out earlier must not be used once fresh services replace the old ones.
void Game::ResetForTests() {
    user.reset();
    levelManager.reset();
    eventManager.reset();
    ::EventManager::listeners.clear();
    IsAnalysisInited = false;
    IsAdsInited = false;
}

}  // namespace GGame
