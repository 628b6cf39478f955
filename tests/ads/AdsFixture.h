#pragma once
// A headless engine with the analytics wrapper and the ad orchestrator over the mediation SDK
// stand-in, a published advertising configuration asset, and a recorder of ad callbacks that notes
// the frame and the thread each call arrived on.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdTask.h"
#include "ads/Ads.h"
#include "ads/BannerAd.h"
#include "ads/UIBanner.h"
#include "analytics/GAWrapper.h"
#include "analytics/ThirdPartAsset.h"
#include "platform/ServiceTestFixture.h"
#include "platform/ads/AdMediationSdk.h"

class AdsFixture : public ServiceTestFixture {
  protected:
    struct Result {
        bool shown;
        bool rewarded;
        Advertiser ad;
        uint64_t frame;
        std::thread::id thread;
    };

    void SetUp() override {
        ServiceTestFixture::SetUp();
        ResetAds();
        asset = std::make_unique<ThirdPartAsset>();
        asset->Init();
    }
    void TearDown() override {
        ServiceTestFixture::TearDown();
        asset.reset();
        ResetAds();
    }
    static void ResetAds() {
        Ads::ResetForTests();
        platform::AdMediationSdk::ResetForTests();
    }

    // The analytics wrapper and the orchestrator, before their first frame.
    Ads& CreateAds() {
        engine->CreateGameObject("GAWrapper")->AddComponent<GAWrapper>();
        Ads* ads = engine->CreateGameObject("Ads")->AddComponent<Ads>();
        return *ads;
    }
    // The orchestrator after its start-up: the SDK has started and every automatic load is done.
    Ads& StartAds() {
        Ads& ads = CreateAds();
        StepSeconds(1.5);
        return ads;
    }
    AdCallback Record(std::vector<Result>& out) {
        return [this, &out](bool shown, bool rewarded, Advertiser ad) {
            out.push_back({shown, rewarded, ad, engine->GetClock().frameCount, std::this_thread::get_id()});
        };
    }
    bool AdLogged(const std::string& text) const { return Logged("[ads]" + text); }
    int CountAdLogged(const std::string& text) const { return CountLogged("[ads]" + text); }
    // Design events of analytics.jsonl whose text starts with prefix, in the order sent.
    std::vector<std::string> DesignEvents(const std::string& prefix) const {
        std::vector<std::string> out;
        for (auto& r : Records())
            if (r["kind"] == "design" && r["event"].get<std::string>().rfind(prefix, 0) == 0)
                out.push_back(r["event"]);
        return out;
    }

    std::unique_ptr<ThirdPartAsset> asset;
};
