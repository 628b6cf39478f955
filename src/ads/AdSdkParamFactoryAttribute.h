#pragma once
// Marks a parameter factory on Ads with the network it serves; the orchestrator keeps each factory's
// result under that network and hands it to the provider of the same network.

#include "ads/Advertiser.h"

class AdSdkParamFactoryAttribute {
  public:
    explicit AdSdkParamFactoryAttribute(::Advertiser advertiser) : m_advertiser(advertiser) {}
    ::Advertiser Advertiser() const { return m_advertiser; }

  private:
    ::Advertiser m_advertiser;
};
