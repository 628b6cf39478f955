#pragma once
// One event of the mediation SDK, as its subscribers receive it: the format's event source sends it
// to every subscriber of that format. Every event carries the placement id; failures add an error
// code and message, and a rewarded video's close says whether the reward was earned. A rewarded video
// watched to its reward also sends Reward before its close, as its own event. The ad-source
// events (attempt, filled, failed and their bidding counterparts) are sent for every format.

#include <string>

#include "platform/ads/AdSdkFormat.h"

namespace platform {

struct AdSdkEvent {
    enum class Kind {
        Load,
        LoadFail,
        AutoRefresh,
        AutoRefreshFail,
        Impression,
        Click,
        Close,
        Show,
        ShowFail,
        VideoStart,
        VideoEnd,
        VideoFail,
        Reward,
        SourceAttempt,
        SourceFilled,
        SourceFail,
        BiddingAttempt,
        BiddingFilled,
        BiddingFail,
    };

    AdSdkFormat format = AdSdkFormat::Banner;
    Kind kind = Kind::Load;
    std::string placementId;
    std::string code;
    std::string message;
    bool rewarded = false;
};

}  // namespace platform
