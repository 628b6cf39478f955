/*
 * Lists a placement's units as raw pointers, valid only while the provider keeps those units.
 */
#include "ads/AdProvider.h"

std::vector<AdUnit*> AdProvider::GetUnits(AdPlacement placement) {
    std::vector<AdUnit*> out;
    if (!IsInited) return out;
    auto it = Units.find(placement);
    if (it == Units.end()) return out;
    for (auto& unit : it->second) out.push_back(unit.get());
    return out;
}
