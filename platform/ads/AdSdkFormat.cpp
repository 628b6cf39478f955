/*
 * Maps each ad format to a fixed lower-case name, with "banner" as the fallback for a value
 * outside the enum.
 */
#include "platform/ads/AdSdkFormat.h"

namespace platform {

const char* AdSdkFormatName(AdSdkFormat format) {
    switch (format) {
        case AdSdkFormat::Banner:
            return "banner";
        case AdSdkFormat::Interstitial:
            return "interstitial";
        case AdSdkFormat::RewardedVideo:
            return "rewarded";
    }
    return "banner";
}

}  // namespace platform
