/*
 * Picks the configuration object that readers see and registers its fields by name for content. A
 * published asset takes precedence, and its destructor withdraws it, so the lookup then falls
 * through to the later choices. Readers always get a valid reference and need no null check.
 */
#include "analytics/ThirdPartAsset.h"

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

ThirdPartAsset* ThirdPartAsset::Instance = nullptr;

ThirdPartAsset::~ThirdPartAsset() {
    // Only the published asset clears the pointer; destroying another copy, such as the static
    // defaults, leaves it alone.
    if (Instance == this) Instance = nullptr;
}

const ThirdPartAsset& ThirdPartAsset::Current() {
    if (Instance) return *Instance;
    // Current() is asked for only once an engine exists, so early callers reach the defaults.
    if (engine::Engine::HasCurrent())
        if (auto* asset = engine::Engine::Current().GetContent().Load<ThirdPartAsset>(ContentPath))
            return *asset;
    // Built on the first call that gets here, then shared by later ones.
    static const ThirdPartAsset defaults;
    return defaults;
}

ENGINE_REGISTER_TYPE(ThirdPartAsset, engine::DataAsset, "ThirdPartAsset") {
    type.Field("EnableAds", &ThirdPartAsset::EnableAds);
    type.Field("ProductDisabledAdvertisers", &ThirdPartAsset::ProductDisabledAdvertisers);
    type.Field("DebugLog", &ThirdPartAsset::DebugLog);
    // BannerAreaHeight adds these three sizes: 50 + 10 + 10 = 70 with the defaults.
    type.Field("BannerHeight", &ThirdPartAsset::BannerHeight, engine::FieldRange::Size());
    type.Field("BannerTopMargin", &ThirdPartAsset::BannerTopMargin, engine::FieldRange::Size());
    type.Field("BannerBottomMargin", &ThirdPartAsset::BannerBottomMargin, engine::FieldRange::Size());
    type.Field("EnableFirebase", &ThirdPartAsset::EnableFirebase);
    type.Field("EnableNewInterstitialRuler", &ThirdPartAsset::EnableNewInterstitialRuler);
    type.Field("ShowDetailAdLog", &ThirdPartAsset::ShowDetailAdLog);
    type.Field("ShowAndroidToast", &ThirdPartAsset::ShowAndroidToast);
    type.Field("local_interstitial_ruler_str", &ThirdPartAsset::local_interstitial_ruler_str);
    type.Field("default_interstitial_start_level", &ThirdPartAsset::default_interstitial_start_level,
               engine::FieldRange::Id());
    type.Field("default_interstitial_start_interval", &ThirdPartAsset::default_interstitial_start_interval,
               engine::FieldRange::Count());
    type.Field("local_banner_order_str", &ThirdPartAsset::local_banner_order_str);
    type.Field("local_interstitial_order_str", &ThirdPartAsset::local_interstitial_order_str);
    type.Field("local_rewarded_video_order_str", &ThirdPartAsset::local_rewarded_video_order_str);
    type.Field("default_config", &ThirdPartAsset::default_config);
}
