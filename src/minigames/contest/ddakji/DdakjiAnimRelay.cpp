/*
 * Passes three animation events to the DdakjiLevel found among the object's parents, looked up
 * anew for each event; with no such level the event is dropped. Whether an event counts is left to
 * the level's own flags.
 */
#include "minigames/contest/ddakji/DdakjiAnimRelay.h"

#include "engine/core/TypeRegistry.h"
#include "minigames/contest/ddakji/DdakjiLevel.h"

ENGINE_REGISTER_TYPE(DdakjiAnimRelay, void, "DdakjiAnimRelay") {
    type.Operation("OnCameraEnter", &DdakjiAnimRelay::OnCameraEnter);
    type.Operation("OnThrow", &DdakjiAnimRelay::OnThrow);
    type.Operation("OnFlipEnd", &DdakjiAnimRelay::OnFlipEnd);
}

void DdakjiAnimRelay::OnCameraEnter() {
    if (auto* level = GetComponentInParent<DdakjiLevel>()) level->OnCameraEnter();
}

void DdakjiAnimRelay::OnThrow() {
    if (auto* level = GetComponentInParent<DdakjiLevel>()) level->OnThrow();
}

void DdakjiAnimRelay::OnFlipEnd() {
    if (auto* level = GetComponentInParent<DdakjiLevel>()) level->OnFlipEnd();
}
