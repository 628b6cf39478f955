#pragma once
// An interstitial slot; the class marks the format.

#include "ads/AdUnit.h"

class AdInterstitialUnit : public AdUnit {};
