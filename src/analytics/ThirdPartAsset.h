#pragma once
// The advertising configuration asset (content "Config/ThirdPartAsset"): the ad and remote
// configuration switches, the banner metrics and the built-in JSON documents that the remote
// configuration overrides: the network order per country for banners, interstitials and rewarded
// videos, and the interstitial pacing ruler per country. The ad orchestrator publishes the copy it
// holds as Instance; FirebaseWrapper and the banner read it through Current().

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"

class ThirdPartAsset : public engine::DataAsset {
  public:
    static constexpr const char* ContentPath = "Config/ThirdPartAsset";
    static ThirdPartAsset* Instance;

    bool EnableAds = true;
    // Network names; read by the orchestrator when it creates the providers.
    std::vector<std::string> ProductDisabledAdvertisers;
    bool DebugLog = true;
    float BannerHeight = 50;
    float BannerTopMargin = 10;
    float BannerBottomMargin = 10;
    bool EnableFirebase = true;
    bool EnableNewInterstitialRuler = false;
    // Every ad log line goes through the ads logger, formatted "[ads]{0}", when set; also as a toast
    // when ShowAndroidToast is set (a toast per ad event is only for a tester's device).
    bool ShowDetailAdLog = true;
    bool ShowAndroidToast = false;
    std::string local_interstitial_ruler_str = R"({"3|15":["default"],"local":[]})";
    int default_interstitial_start_level = 3;
    int default_interstitial_start_interval = 15;
    std::string local_banner_order_str =
        R"({"default":"a1,a2,f1,f2,u","tr":"a1,a2,f1,f2,u","br":"a1,a2,f1,f2,u","us":"a2,a1,f1,f2,u","local":""})";
    std::string local_interstitial_order_str =
        R"({"default":"a2,a1,f1,f2,u","tr":"f2,f1,u,a1,a2","br":"a2,a1,u,f2,f1","cn":"u,f2,a1,a2,f1","local":""})";
    std::string local_rewarded_video_order_str =
        R"({"default":"f2,u,f1,a1,a2","tr":"f2,u,f1,a1,a2,a3,f3","br":"f2,u,f1,a1,a2,a3,f3","cn":"u,f2,a1,a2,f1","local":""})";
    std::string default_config = "a1,a2,f1,f2,u";

    ~ThirdPartAsset() override;

    float BannerAreaHeight() const { return BannerHeight + BannerTopMargin + BannerBottomMargin; }
    // Publishes this asset as Instance.
    void Init() { Instance = this; }

    // Instance when published, else the content asset of the current engine, else a fresh asset's
    // defaults.
    static const ThirdPartAsset& Current();
};
