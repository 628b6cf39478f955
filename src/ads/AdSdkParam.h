#pragma once
// What a provider needs to start its network's SDK: the app id and key and the network's unit ids per
// placement, in waterfall order.

#include <map>
#include <string>
#include <vector>

#include "ads/AdPlacement.h"

struct AdSdkParam {
    std::string appid;
    std::string appkey;
    std::map<AdPlacement, std::vector<std::string>> Units;
};
