#pragma once
// The ad orchestrator over the mediation SDK stand-in, with a scratch copy of the game's content, for
// the reward screens' video paths: whether a video is ready and whether it pays out is set through
// the stand-in's settings before the orchestrator starts.

#include <filesystem>
#include <string>

#include "TapInput.h"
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
    // The screen template under an overlay canvas, as the game shows it.
    template <typename T>
    T& Open(const std::string& path) {
        engine::GameObject* proto = engine->GetContent().LoadTemplate(path);
        engine::GameObject* go = engine->Instantiate(*proto, UiCanvas(*engine));
        Step();
        return *go->GetComponent<T>();
    }
    // A finger's tap on the widget, then the two frames it takes to land.
    void Tap(const engine::GameObject& widget) {
        TapOn(widget);
        Step(2);
    }
    void Tap(const engine::Component& widget) { Tap(widget.GetGameObject()); }
};
