#pragma once
// The values a numeric content field accepts, declared where the field is registered, so that a
// broken template is refused with its file and position instead of playing as a nonsense level:
//
//   type.Field("GreenDura", &RedGreenLightLevel::GreenDura, FieldRange::Seconds());
//   type.Field("Count", &Spawner::Count, FieldRange::Count());
//   type.Field("Volume", &AudioSource::Volume, FieldRange::Between(0, 1));
//
// Every number field is also refused when it does not fit its C++ type (a float beyond FLT_MAX, an
// int beyond INT_MAX), with or without a declared range.

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace engine {

// A number as a person writes it: "0", "0.5", "3600", "1e+308".
inline std::string ShortNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

struct FieldRange {
    double min = -std::numeric_limits<double>::max();
    double max = std::numeric_limits<double>::max();
    const char* what = "a number";

    static constexpr FieldRange Between(double lo, double hi, const char* what = "a number") {
        return {lo, hi, what};
    }
    static constexpr FieldRange AtLeast(double lo, const char* what = "a number") {
        return {lo, std::numeric_limits<double>::max(), what};
    }
    // Durations, delays, intervals: up to a day, far beyond any level.
    static constexpr FieldRange Seconds() { return {0, 86400, "a duration in seconds"}; }
    // How many of something: items, repeats, levels.
    static constexpr FieldRange Count() { return {0, 1000000, "a count"}; }
    // Lengths, radii, distances, speeds and other magnitudes.
    static constexpr FieldRange Size() { return {0, 1000000, "a size"}; }
    // Numbers that name something (ids, indices, levels).
    static constexpr FieldRange Id() { return {0, 2147483647, "an id"}; }
    static constexpr FieldRange Fraction() { return {0, 1, "a fraction"}; }

    bool Contains(double v) const { return std::isfinite(v) && v >= min && v <= max; }
    std::string Describe() const {
        std::string s = what;
        if (max >= std::numeric_limits<double>::max()) return s + ", " + ShortNumber(min) + " or more";
        return s + " from " + ShortNumber(min) + " to " + ShortNumber(max);
    }
};

}  // namespace engine
