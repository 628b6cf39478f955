/*
 * Drives the default clip by name; without one, nothing is posed or played.
 */
#include "foundation/QuentaEngineExtension.h"

#include <string>

#include "engine/animation/Animation.h"

void QuentaEngineExtension::MoveToNormalizedTime(engine::Animation& anim, float t) {
    const std::string clip(anim.DefaultClipName());
    if (clip.empty()) return;
    anim.SetNormalizedTime(clip, t);
    anim.Play(clip);
    // Sampling applies the pose at t immediately, while the clip is playing; stopping afterwards
    // keeps it from running on.
    anim.Sample();
    anim.Stop();
}

void QuentaEngineExtension::PlayFromStart(engine::Animation& anim) {
    const std::string clip(anim.DefaultClipName());
    anim.SetEnabled(false);
    anim.SetEnabled(true);
    anim.Stop();
    if (clip.empty()) return;
    anim.SetTime(clip, 0);
    anim.Play(clip);
}
