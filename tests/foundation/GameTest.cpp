/*
 * Checks how shared objects are created, found and replaced. The game's services are built on
 * first request and then reused, and the user profile needs an open store at that moment. The
 * generic singleton always points at the latest object created, while holders of an earlier one
 * keep it alive. Screens register themselves when they awake and clear the shared pointer when
 * they are destroyed. Much of this state is static, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "ProfileFixture.h"
#include "foundation/Game.h"
#include "foundation/Singleton.h"
#include "foundation/UISingletonScreen.h"

using GGame::Game;
using GGame::Singleton;

namespace {

class GameTest : public ProfileFixture {};

// Numbers its objects as they are built, so that two instances can be told apart by id.
class Probe {
  public:
    inline static int constructed = 0;
    int id;

  private:
    // The constructor is private, so Singleton needs friendship to build one; outside code cannot
    // do so directly.
    friend class GGame::Singleton<Probe>;
    Probe() : id(++constructed) {}
};

}  // namespace

TEST_F(GameTest, UserIsCreatedOnceOnFirstRequest) {
    User& first = Game::User();
    // Changed behind the profile's back: a second construction would load 99.
    Store().SetInt("Coins", 99);
    User& second = Game::User();
    EXPECT_EQ(&first, &second);
    // Still 0, the value from the first construction, and not the 99 written to the store since.
    EXPECT_EQ(second.Coins.Value(), 0);
    EXPECT_EQ(Singleton<User>::Instance(), &first);

    EXPECT_EQ(&Game::LevelManager(), &Game::LevelManager());
    EXPECT_EQ(&Game::EventManager(), &Game::EventManager());
    EXPECT_TRUE(EventManager::listeners.empty());
}

TEST_F(GameTest, ServicesNeedAnOpenStore) {
    engine::Prefs::Close();
    EXPECT_THROW(Game::User(), std::logic_error);
    // Nothing half-built was cached.
    engine::Prefs::OpenInMemory();
    // The failed request must leave the service unset, so that this one builds it afresh; an empty
    // store gives level 1.
    EXPECT_EQ(Game::User().LevelNum(), 1);
}

TEST_F(GameTest, ModulesCountAsInitedOnlyWhenAnalysisAndAdsAre) {
    struct Case {
        bool analysis, ads, all;
    };
    for (Case c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                   Case{true, true, true}}) {
        Game::IsAnalysisInited = c.analysis;
        Game::IsAdsInited = c.ads;
        EXPECT_EQ(Game::IsAllModuleInited(), c.all) << c.analysis << c.ads;
    }
    // The flags are static and the last case left both true, so the reset has something to clear.
    Game::ResetForTests();
    EXPECT_FALSE(Game::IsAnalysisInited);
    EXPECT_FALSE(Game::IsAdsInited);
}

TEST(GameSingleton, CreateReplacesTheInstanceWithoutFreeingTheEarlierOne) {
    EXPECT_EQ(Singleton<Probe>::Instance(), nullptr);
    auto first = Singleton<Probe>::Create();
    EXPECT_EQ(Singleton<Probe>::Instance(), first.get());
    auto second = Singleton<Probe>::Create();
    EXPECT_EQ(Singleton<Probe>::Instance(), second.get());
    // Reading the first object's id after the replacement relies on the local holder still owning
    // it.
    EXPECT_EQ(second->id, first->id + 1);  // the earlier holder copy is still alive
}

namespace {

class PauseProbeScreen : public UISingletonScreen<PauseProbeScreen> {
  public:
    // The base must run first, since it sets the instance that is compared on the next line.
    void Awake() override {
        UISingletonScreen::Awake();
        sawItselfAsInstance = Instance() == this;
    }
    bool sawItselfAsInstance = false;
};

class GameScreenSingletonTest : public EngineFixture {};

}  // namespace

TEST_F(GameScreenSingletonTest, SecondScreenTakesOverAndDestroyingEitherClearsInstance) {
    for (bool destroyFirst : {true, false}) {
        SCOPED_TRACE(destroyFirst ? "destroy the first" : "destroy the second");
        EXPECT_EQ(PauseProbeScreen::Instance(), nullptr);
        auto* a = engine->CreateGameObject("PausedScreen")->AddComponent<PauseProbeScreen>();
        EXPECT_EQ(PauseProbeScreen::Instance(), a);
        EXPECT_TRUE(a->sawItselfAsInstance);
        auto* b = engine->CreateGameObject("PausedScreen")->AddComponent<PauseProbeScreen>();
        EXPECT_EQ(PauseProbeScreen::Instance(), b);

        // In the first round the destroyed screen is not the current instance, yet the shared
        // pointer must become null all the same.
        engine->Destroy(&(destroyFirst ? a : b)->GetGameObject());
        // The check waits for a step, so that the destruction has been carried out.
        Step();
        EXPECT_EQ(PauseProbeScreen::Instance(), nullptr);
        // Removing the other screen as well leaves nothing behind for the next round, which begins
        // by expecting a null instance.
        engine->Destroy(&(destroyFirst ? b : a)->GetGameObject());
        Step();
        EXPECT_EQ(PauseProbeScreen::Instance(), nullptr);
    }
}
