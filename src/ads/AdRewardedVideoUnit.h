#pragma once
// A rewarded video slot; the class marks the format.

#include "ads/AdUnit.h"

class AdRewardedVideoUnit : public AdUnit {};
