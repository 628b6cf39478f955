#pragma once
// The ad orchestrator over the mediation SDK stand-in, with a scratch copy of the game's content, for
// the reward screens' video paths: whether a video is ready and whether it pays out is set through
// the stand-in's settings before the orchestrator starts.

#include <filesystem>
#include <string>

#include "ads/AdsFixture.h"
#include "shop/SkinManager.h"

class RewardVideoFixture : public AdsFixture {
  protected:
    void SetUp() override {
        AdsFixture::SetUp();
        std::filesystem::copy(
            GAMENIGHT_CONTENT_DIR, ContentDir(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        SkinManager::ResetForTests();
    }
    void TearDown() override {
        SkinManager::ResetForTests();
        AdsFixture::TearDown();
    }
    // Videos that load (fill) and are watched to the reward (complete), in 2 s of real time.
    Ads& StartVideos(double fill, double complete) {
        auto& s = platform::AdMediationSdk::Settings();
        s.rewarded.fill = fill;
        s.rewarded.complete = complete;
        s.rewarded.show_s = 2;
        return StartAds();
    }
    template <typename T>
    T& Open(const std::string& path) {
        engine::GameObject* proto = engine->GetContent().LoadTemplate(path);
        engine::GameObject* go = engine->Instantiate(*proto);
        Step();
        return *go->GetComponent<T>();
    }
};
