/*
 * Draws one number between startTimeRangeMin and startTimeRangeMax on the first frame and plays
 * animName from that point. Equal bounds give every copy the same start; without Anim nothing is
 * played.
 */
#include "foundation/AnimStartRandom.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(AnimStartRandom, void, "AnimStartRandom") {
    type.Field("Anim", &AnimStartRandom::Anim);
    type.Field("animName", &AnimStartRandom::animName);
    type.Field("startTimeRangeMin", &AnimStartRandom::startTimeRangeMin);
    type.Field("startTimeRangeMax", &AnimStartRandom::startTimeRangeMax);
}

void AnimStartRandom::Start() {
    if (!Anim) return;
    Anim->Play(animName, 0, engine::Random::Range(startTimeRangeMin, startTimeRangeMax));
}
