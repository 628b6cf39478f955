/*
 * Turns the light phases into random choices for a computer runner. Green draws one number for
 * both running and leg speed and starts the run; the warning draws another to decide whether to
 * stop. Red changes nothing, so a runner that did not stop keeps moving in the base class's
 * Update, which asks GetSpeed for the drawn speed.
 */
#include "minigames/contest/redlight/RedGreenLightAI.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "gameflow/LevelContext.h"

ENGINE_REGISTER_TYPE(RedGreenLightAI, RedGreenLightCharacter, "RedGreenLightAI") {
    type.Field("MinIdleSpeed", &RedGreenLightAI::MinIdleSpeed, engine::FieldRange::Size());
    type.Field("MaxIdleSpeed", &RedGreenLightAI::MaxIdleSpeed, engine::FieldRange::Size());
    type.Field("RunOnRedProb", &RedGreenLightAI::RunOnRedProb, engine::FieldRange::Fraction());
    type.Field("MoveSpeedRange", &RedGreenLightAI::MoveSpeedRange, engine::FieldRange::Size());
    type.Field("AnimSpeedRange", &RedGreenLightAI::AnimSpeedRange, engine::FieldRange::Size());
}

void RedGreenLightAI::Awake() {
    RedGreenLightCharacter::Awake();
    // Idle crowds would breathe in step without a speed of their own.
    if (Anim) Anim->SetFloat("IdleSpeed", LevelContext::Random().Range(MinIdleSpeed, MaxIdleSpeed));
    // GetSpeed has a usable value before the first green draws one.
    m_speed = MoveSpeed;
}

void RedGreenLightAI::OnGreen() {
    if (m_finish || IsDead) return;
    float r = LevelContext::Random().Value();
    // Linear between x and y: a range of 3 to 5 with r = 0.25 gives 3.5.
    m_speed = MoveSpeedRange.x + (MoveSpeedRange.y - MoveSpeedRange.x) * r;
    // The same draw, so that faster runners also swing their legs faster.
    if (Anim) Anim->SetFloat("AnimSpeed", AnimSpeedRange.x + r * (AnimSpeedRange.y - AnimSpeedRange.x));
    StartMove();
}

void RedGreenLightAI::OnWarring() {
    if (m_finish || IsDead) return;
    float r = LevelContext::Random().Value();
    // With RunOnRedProb at 0.5, a draw of 0.7 stops the runner and 0.3 lets it run on.
    if (r > RunOnRedProb) StopMove();
}
