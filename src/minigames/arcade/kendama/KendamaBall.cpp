/*
 * Turns trigger contacts into calls on the level, chosen by the touched object's name. It also
 * sets flags the level reads: IsOnRoad allows the next release, and Dead counts towards failing.
 */
#include "minigames/arcade/kendama/KendamaBall.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/arcade/kendama/KendamaLevel.h"

ENGINE_REGISTER_TYPE(KendamaBall, void, "KendamaBall") {}

void KendamaBall::Awake() {
    Rig = GetComponent<engine::Rigidbody>();
    Collider = GetComponent<engine::SphereCollider>();
    Level = GetComponentInParent<KendamaLevel>();
}

void KendamaBall::Update() {
    // Latches once the released ball is below RoadHeight; IsLeavePipe, set by the level, keeps
    // waiting balls out.
    if (IsLeavePipe && !IsOnRoad && Level && GetTransform().Position().y < Level->RoadHeight) IsOnRoad = true;
}

void KendamaBall::OnTriggerEnter(engine::Collider& other) {
    const std::string& name = other.GetGameObject().GetName();
    if (name == "Deactivator") {
        Dead = true;
        // A ball lost inside the ring must not hold the ring still for good.
        if (Level) Level->OnExitRing(this);
        return;
    }
    if (!Level || Dead) return;
    if (std::string_view(name).starts_with("CorrectPos")) {
        Level->OnBallEnterCorrectPos(this, &other.GetTransform());
    } else if (name == "SnapActivator") {
        Level->OnEnterRing(this);
    }
}

// Dead isn't checked, as removing a ball that has already left the ring's list changes nothing.
void KendamaBall::OnTriggerExit(engine::Collider& other) {
    if (Level && other.GetGameObject().GetName() == "SnapActivator") Level->OnExitRing(this);
}
