#pragma once
// The game's own random picker, apart from the engine's shared generator: Rand is created on first
// use, seeded with the millisecond part of the wall clock (simulated, so repeatable, in seeded runs).

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"

class RandomTools {
  public:
    static engine::RandomGenerator& Rand();
    // Forgets Rand, so that the next use seeds it again (tests, a new run in one process).
    static void Reset();

    // A uniformly drawn element. An empty collection is a caller's error and throws
    // std::invalid_argument rather than reading past the end.
    template <typename T>
    static T& PickRandomOne(std::span<T> values) {
        if (values.empty()) throw std::invalid_argument("RandomTools.PickRandomOne: the collection is empty");
        return values[size_t(Rand().Range(0, int(values.size())))];
    }
    template <typename T>
    static T& PickRandomOne(std::vector<T>& values) {
        return PickRandomOne(std::span<T>(values));
    }
    template <typename T>
    static const T& PickRandomOne(const std::vector<T>& values) {
        return PickRandomOne(std::span<const T>(values));
    }
    template <typename T, size_t N>
    static T& PickRandomOne(std::array<T, N>& values) {
        return PickRandomOne(std::span<T>(values));
    }
};
