#pragma once
// The result callback a caller passes with an ad request: whether an ad was shown, whether the viewer
// earned the reward (only a rewarded video sets it) and the network that served (None when nothing
// was shown). It is called exactly once, on the main thread, a frame or more after the result.

#include <functional>

#include "ads/Advertiser.h"

using AdCallback = std::function<void(bool isShowSucc, bool isRewarded, Advertiser ad)>;
