/*
 * Destroys its object through one of several triggers that all end in DestroySelf: the timed wait
 * started by Init, an animation event or being disabled. The last two count only when their
 * Dismiss flag is set.
 */
#include "foundation/AutoDesactive.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(AutoDesactive, void, "AutoDesactive") {
    type.Field("Delay", &AutoDesactive::Delay, engine::FieldRange::Seconds());
    type.Field("IgnoreTimeScale", &AutoDesactive::IgnoreTimeScale);
    type.Field("DismissByAnimEvent", &AutoDesactive::DismissByAnimEvent);
    type.Field("DismissWhenInvisible", &AutoDesactive::DismissWhenInvisible);
    type.Operation("Init", &AutoDesactive::Init);
    type.Operation("Desactive", &AutoDesactive::Desactive);
    type.Operation("OnAnimationPlayFinished", &AutoDesactive::OnAnimationPlayFinished);
    type.Operation("OnAnimationPlayFinished2", &AutoDesactive::OnAnimationPlayFinished2);
}

void AutoDesactive::Init() {
    // A second Init restarts the wait rather than racing two of them.
    StopRoutine(m_waitCo);
    m_waitCo = StartRoutine(DelayedDestroy());
}

engine::Routine AutoDesactive::DelayedDestroy() {
    // The real-time wait goes on while the game's time scale is zero, as in a pause; the other one
    // stands still.
    if (IgnoreTimeScale)
        co_await engine::WaitRealSeconds(Delay);
    else
        co_await engine::WaitSeconds(Delay);
    DestroySelf();
}

// Only switches the object off; it is destroyed as well when DismissWhenInvisible is set, through
// OnDisable.
void AutoDesactive::Desactive() {
    GetGameObject().SetActive(false);
}

void AutoDesactive::OnAnimationPlayFinished(int) {
    if (DismissByAnimEvent) DestroySelf();
}

void AutoDesactive::OnAnimationPlayFinished2(std::string) {
    if (DismissByAnimEvent) DestroySelf();
}

void AutoDesactive::OnDisable() {
    if (DismissWhenInvisible) DestroySelf();
}

void AutoDesactive::DestroySelf() {
    // Triggers can overlap, so a second request for the same object ends here.
    if (GetGameObject().IsDestroyed()) return;
    GetEngine().Destroy(&GetGameObject());
}
