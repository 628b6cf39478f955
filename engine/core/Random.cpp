/*
 * Produces repeatable pseudo-random numbers from four 32-bit words of state. Floats, integers and
 * points are all derived from NextUInt, so the same seed and the same sequence of calls give the
 * same results.
 */
#include "engine/core/Random.h"

namespace engine {

void RandomGenerator::InitState(uint32_t seed) {
    // Spread the seed over the four words as Mersenne Twister's initialiser does.
    m_x = seed;
    // The added 1 keeps the state from being all zero, which xorshift could not leave: seed 0
    // gives 0, 1, 1812433254 and so on.
    m_y = m_x * 1812433253u + 1;
    m_z = m_y * 1812433253u + 1;
    m_w = m_z * 1812433253u + 1;
}

uint32_t RandomGenerator::NextUInt() {
    uint32_t t = m_x ^ (m_x << 11);
    m_x = m_y;
    m_y = m_z;
    m_z = m_w;
    m_w = m_w ^ (m_w >> 19) ^ t ^ (t >> 8);
    return m_w;
}

// 23 bits fit a float exactly, so both 0 and 1 can come out.
float RandomGenerator::Value() { return float(NextUInt() & 0x7fffff) / float(0x7fffff); }

float RandomGenerator::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracting in 64 bits avoids signed overflow. Range(-2, 3) has span 5, so remainders 0 to 4
    // give -2 to 2.
    uint32_t span = uint32_t(int64_t(max) - int64_t(min));
    return min + int(NextUInt() % span);
}

Vector3 RandomGenerator::InsideUnitSphere() {
    // Points outside the sphere are thrown away, which keeps the rest evenly spread; the number of
    // draws used therefore varies.
    for (;;) {
        Vector3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

Vector2 RandomGenerator::InsideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

RandomGenerator& Random::Shared() {
    static RandomGenerator shared(1);
    return shared;
}

}  // namespace engine
