/*
 * Turns linear progress into eased progress with one closed formula per Ease value, and registers
 * the enumerators' names at program start. Evaluate settles both end points before its switch, so
 * the formulas need not be exact there. The Bounce cases share OutBounce, which they flip or
 * squeeze into half the range; the functions keep no state between calls.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Sets how far the Back eases swing past their ends: InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
// Larger because InOutBack halves each side: a dip of about -0.2 times 0.5 gives the same tenth as
// InBack.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas with the same steepness, 7.5625 being 2.75 squared. Each later one is centred on
// its stretch and raised so that neighbours meet at 1: at t = 2 / 2.75 the second gives 0.25 +
// 0.75 and the third 0.0625 + 0.9375.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Content reads an ease by name.
const bool g_easeNames = [] {
    // The flag exists only so that its initialiser runs this registration. A new enumerator needs
    // an entry here as well as a case in Evaluate.
    RegisterEnumNames(typeid(Ease),
                      {{"Linear", int(Ease::Linear)},          {"InQuad", int(Ease::InQuad)},
                       {"OutQuad", int(Ease::OutQuad)},        {"InOutQuad", int(Ease::InOutQuad)},
                       {"InCubic", int(Ease::InCubic)},        {"OutCubic", int(Ease::OutCubic)},
                       {"InOutCubic", int(Ease::InOutCubic)},  {"InQuart", int(Ease::InQuart)},
                       {"OutQuart", int(Ease::OutQuart)},      {"InOutQuart", int(Ease::InOutQuart)},
                       {"InSine", int(Ease::InSine)},          {"OutSine", int(Ease::OutSine)},
                       {"InOutSine", int(Ease::InOutSine)},    {"InExpo", int(Ease::InExpo)},
                       {"OutExpo", int(Ease::OutExpo)},        {"InOutExpo", int(Ease::InOutExpo)},
                       {"InBack", int(Ease::InBack)},          {"OutBack", int(Ease::OutBack)},
                       {"InOutBack", int(Ease::InOutBack)},    {"InElastic", int(Ease::InElastic)},
                       {"OutElastic", int(Ease::OutElastic)},  {"InOutElastic", int(Ease::InOutElastic)},
                       {"InBounce", int(Ease::InBounce)},      {"OutBounce", int(Ease::OutBounce)},
                       {"InOutBounce", int(Ease::InOutBounce)}});
    return true;
}();

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // The end points are exact for every ease, so a finished tween lands on its end value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // The halves meet at 0.5; t = 0.75 gives -1 + 2.5 * 0.75 = 0.875.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            // Runs from -1 to 0 over the second half: t = 0.75 gives u = -0.5 and a result of
            // 0.9375.
            float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InExpo:
            // Tends to about 0.001 as t nears 0, not to 0; the early return supplies the exact
            // start.
            return std::pow(2.f, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::pow(2.f, 20 * t - 10);
            return 1 - 0.5f * std::pow(2.f, -20 * t + 10);
        case Ease::InBack:
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::InOutBack: {
            float u = 2 * t;
            if (u < 1) return 0.5f * (u * u * ((kBackInOut + 1) * u - kBackInOut));
            u -= 2;
            return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
        }
        case Ease::InElastic: {
            // Period 0.3, amplitude 1, as in Penner's defaults.
            float u = t - 1;
            // The shift of 0.075 is a quarter period, which brings the sine to -1 as u reaches 0,
            // so the curve arrives at 1.
            return -std::pow(2.f, 10 * u) * std::sin((u - 0.075f) * (2 * kPi) / 0.3f);
        }
        case Ease::OutElastic:
            return std::pow(2.f, -10 * t) * std::sin((t - 0.075f) * (2 * kPi) / 0.3f) + 1;
        case Ease::InOutElastic: {
            // Period 0.45 (0.3 * 1.5) over the doubled time.
            float u = 2 * t - 1;
            float s = 0.45f / 4;
            // At u = 0 the sine is -1 in both halves, and both formulas give 0.5, so they join
            // without a jump.
            if (u < 0) return -0.5f * std::pow(2.f, 10 * u) * std::sin((u - s) * (2 * kPi) / 0.45f);
            return 0.5f * std::pow(2.f, -10 * u) * std::sin((u - s) * (2 * kPi) / 0.45f) + 1;
        }
        case Ease::InBounce:
            // Playing the bounce backwards in time and upside down puts the small bounces at the
            // start.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs a whole bounce at double speed and half height: t = 0.25 uses
            // OutBounce(0.5), about 0.766, and returns about 0.117.
            if (t < 0.5f) return 0.5f * (1 - OutBounce(1 - 2 * t));
            return 0.5f * OutBounce(2 * t - 1) + 0.5f;
    }
    // A value outside the enumeration ends up here and eases linearly.
    return t;
}

}  // namespace engine
