#pragma once
// The engine's shared random generator (xorshift128), seedable so that a run with --seed repeats.
// Integer ranges exclude the upper bound; float ranges include both ends.

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed = 1) { InitState(seed); }
    void InitState(uint32_t seed);
    uint32_t NextUInt();
    float Value();                       // [0, 1]
    float Range(float min, float max);   // [min, max]
    int Range(int min, int max);         // [min, max); min when max <= min
    Vector3 InsideUnitSphere();
    Vector2 InsideUnitCircle();

private:
    uint32_t m_x = 0, m_y = 0, m_z = 0, m_w = 0;
};

// The shared instance, for game code.
namespace Random {
RandomGenerator& Shared();
inline void InitState(uint32_t seed) { Shared().InitState(seed); }
inline float Value() { return Shared().Value(); }
inline float Range(float min, float max) { return Shared().Range(min, max); }
inline int Range(int min, int max) { return Shared().Range(min, max); }
inline Vector3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
inline Vector2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
}  // namespace Random

}  // namespace engine
