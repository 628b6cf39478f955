#pragma once
// The three ad formats of the mediation SDK; each has its own event source and its own settings in
// the services file.

namespace platform {

enum class AdSdkFormat { Banner, Interstitial, RewardedVideo };

const char* AdSdkFormatName(AdSdkFormat format);

}  // namespace platform
