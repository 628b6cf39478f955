#pragma once
// The static service root: hands out the app-wide services (the player profile, the level manager,
// the event registry), creating each through its Singleton holder on first request and caching it for
// the run, plus the start-up flags of the analytics and ads layers. Game code everywhere calls it.

#include <memory>

#include "foundation/EventManager.h"
#include "foundation/LevelManager1.h"
#include "foundation/User.h"

namespace GGame {

class Game {
  public:
    Game() = delete;

    // Throw std::logic_error when no preference store is open (engine::Prefs).
    static ::User& User();
    static LevelManager1& LevelManager();
    static ::EventManager& EventManager();

    // Set by the analytics start-up once all analytics services have started.
    inline static bool IsAnalysisInited = false;
    // Nothing sets it in this game.
    inline static bool IsAdsInited = false;
    static bool IsAllModuleInited() { return IsAnalysisInited && IsAdsInited; }

    // Forgets the cached services and flags, so the next request builds fresh ones over the test's
    // own store.
    static void ResetForTests();

  private:
    inline static std::shared_ptr<::User> user;
    inline static std::shared_ptr<LevelManager1> levelManager;
    inline static std::shared_ptr<::EventManager> eventManager;
};

}  // namespace GGame
