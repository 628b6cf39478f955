/*
 * Reseeds the shared random generator, turns a draw below 0.5 into group 0 and the rest into 1,
 * and offers that as the attribute's default.
 */
#include "analytics/ABTest.h"

#include "engine/core/Random.h"
#include "platform/device/WallClock.h"

void ABTest::Init(const std::string& name) {
    engine::Random::InitState(uint32_t(platform::WallClock::Millisecond()));
    int group = engine::Random::Value() < 0.5f ? 0 : 1;
    m_value = std::make_unique<IntAttrValue>(name, group);
    m_value->Init();
}
