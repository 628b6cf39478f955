#pragma once
// The real main scene on the project's content, headless, with the outside-service stand-ins of
// ServiceTestFixture (scratch data, analytics.jsonl, log capture): GamePlay, the screen manager with
// its screens, the ad orchestrator over the mediation SDK stand-in and a RedLight level. A test sets
// the services (ad fill, video length, remote values) and the stored level before StartGame, then
// presses the screens' buttons through the pointer routing as a player does.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "TapInput.h"
#include "ads/Ads.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "gameflow/GamePlay.h"
#include "platform/ServiceTestFixture.h"
#include "platform/ads/AdMediationSdk.h"
#include "screens/ScreenBot.h"
#include "screens/UIManager.h"

class ScreensFixture : public ServiceTestFixture {
  protected:
    void SetUp() override {
        ServiceTestFixture::SetUp();
        ResetAds();
    }
    void TearDown() override {
        engine.reset();
        ResetAds();
        ServiceTestFixture::TearDown();
    }
    static void ResetAds() {
        Ads::ResetForTests();
        platform::AdMediationSdk::ResetForTests();
    }

    // Ads that fill at once, videos of videoSeconds that pay out with probability complete; remote
    // pacing that allows an interstitial at every level from 1 on, with no time between them.
    void SetAds(double rewardedFill = 1, double complete = 1, double videoSeconds = 2,
                const std::string& extraRemote = "") {
        SetServices(R"({"analytics_remote": {"in_startlv": "1", "in_interval": "0")" + extraRemote +
                    R"(}, "analytics_remote_delay_s": 0,
            "ads": {"interstitial": {"fill": 1, "load_s": 0.1, "show_s": 1},
                    "rewarded": {"fill": )" +
                    std::to_string(rewardedFill) + R"(, "load_s": 0.1, "show_s": )" +
                    std::to_string(videoSeconds) + R"(, "complete": )" + std::to_string(complete) + "}}}");
    }

    // The first level number whose row of the game's table plays the template.
    static int LevelOf(const std::string& folder, const std::string& name) {
        nlohmann::json table;
        std::ifstream(std::string(GAMENIGHT_CONTENT_DIR) + "/Table/LevelTable_LevelDatas_b.json") >> table;
        const auto& rows = table["LevelDatas"];
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i]["Folder"] == folder && rows[i]["Name"] == name) return int(i) + 1;
        ADD_FAILURE() << "no row plays " << folder << "/" << name;
        return 1;
    }

    // The main scene from the stored level, stepped until the level is ready and the ads are loaded.
    GamePlay& StartGame(int levelNum = 1) {
        engine.reset();
        engine = std::make_unique<engine::Engine>(GAMENIGHT_CONTENT_DIR);
        GGame::Game::User().LevelNum(levelNum);
        engine->LoadSceneNow("Main");
        StepSeconds(1.5);
        EXPECT_TRUE(GamePlay::Instance && GamePlay::Instance->IsStageReady);
        return *GamePlay::Instance;
    }

    UIManager& Screens() const { return *UIManager::Instance; }
    User& Profile() const { return GGame::Game::User(); }

    // The first component of type T below the screen manager or the fail stage that is up.
    template <typename T>
    T* Live() const {
        for (auto* go : {engine->Find("UIManager"), engine->Find("FailStage")})
            if (go)
                for (T* t : go->template GetComponentsInChildren<T>())
                    if (!t->IsDestroyed()) return t;
        return nullptr;
    }

    // A tap on the visible button under root that calls operation; false when there is none.
    bool Tap(engine::GameObject& root, const char* operation) {
        engine::Button* button = ScreenBot::FindButton(root, operation);
        if (!button) return false;
        engine::Vector2 at = button->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        engine::Input::Press(3, at);
        engine::Input::Release(3, at);
        Step(2);
        return true;
    }

    engine::GameObject* Cover() { return CoverScreen(*engine); }

    int CountAdLogged(const std::string& text) const { return CountLogged("[ads]" + text); }

    int DesignEventsCount(const std::string& event) const {
        int n = 0;
        for (auto& r : Records()) n += r["kind"] == "design" && r["event"] == event;
        return n;
    }

    // Progression records "status p1 p2 p3" equal to text.
    int CountProgressions(const std::string& text) const {
        auto all = Progressions();
        return int(std::count(all.begin(), all.end(), text));
    }
};
