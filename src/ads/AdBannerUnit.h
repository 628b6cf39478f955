#pragma once
// A banner slot: a unit that can also be hidden.

#include "ads/AdUnit.h"

class AdBannerUnit : public AdUnit {
  public:
    virtual void Hide() {}
};
