/*
 * Measures the time left on the engine's unscaled clock and tells the SDK, on closing, whether any
 * remained.
 */
#include "platform/ads/ShownAd.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "platform/ads/AdMediationSdk.h"

namespace platform {

double ShownAd::RemainingSeconds() const {
    // Without an engine there is no clock.
    if (!engine::Engine::HasCurrent()) return 0;
    return std::max(0.0, m_endTime - engine::Engine::Current().GetClock().unscaledTime);
}

void ShownAd::Close() const {
    AdMediationSdk::CloseShown(m_show, RemainingSeconds() > 0);
}

}  // namespace platform
