/*
 * Keeps one lazily created generator behind an accessor. A reference from Rand must not be held
 * across Reset, which destroys the generator it points to.
 */
#include "foundation/RandomTools.h"

#include <memory>

#include "platform/device/WallClock.h"

namespace {
std::unique_ptr<engine::RandomGenerator>& Instance() {
    static std::unique_ptr<engine::RandomGenerator> rand;
    return rand;
}
}  // namespace

engine::RandomGenerator& RandomTools::Rand() {
    auto& r = Instance();
    if (!r) r = std::make_unique<engine::RandomGenerator>(uint32_t(platform::WallClock::Millisecond()));
    return *r;
}

void RandomTools::Reset() {
    Instance().reset();
}
