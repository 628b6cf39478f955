#pragma once
// The easing functions tweens shape their progress with: Robert Penner's standard set. Tweens call
// Easing::Evaluate every frame; content names an ease by its enumerator ("InOutQuad").

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing {
// Progress t in [0, 1] to eased progress; 0 maps to 0 and 1 to 1, Back and Elastic overshoot between.
float Evaluate(Ease ease, float t);
}  // namespace Easing

}  // namespace engine
