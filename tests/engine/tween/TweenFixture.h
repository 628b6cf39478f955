/*
 * Supplies the tween tests with objects placed in a running engine, access to its tween system,
 * and comparisons with a tolerance.
 */
#pragma once
// A headless engine with helpers for tween tests: objects at a position, and vector comparisons.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

class TweenFixture : public EngineFixture {
protected:
    // The position is local: with a parent it is an offset from that parent.
    engine::Transform& Make(const char* name, const engine::Vector3& position = engine::Vector3(0),
                            engine::Transform* parent = nullptr) {
        engine::Transform& t = engine->CreateGameObject(name, parent)->GetTransform();
        t.SetLocalPosition(position);
        return t;
    }
    // The pointer is dereferenced unchecked, so the engine must have a TweenSystem.
    engine::TweenSystem& System() { return *engine->GetSystem<engine::TweenSystem>(); }
};

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// The angle is in degrees.
inline float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    return engine::Quat::Angle(a, b);
}
