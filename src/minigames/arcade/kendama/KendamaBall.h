#pragma once
// One ball of the kendama level: a rigid body waiting in the pipe until the level releases it, then
// rolling down the track, through the ring and towards the kendama. It tells the level what it
// touches: the ring's trigger ("SnapActivator"), a cup ("CorrectPos..."), or the out-of-play
// trigger ("Deactivator") below everything, after which it counts as lost.

#include "engine/core/Component.h"

namespace engine {
class Collider;
class Rigidbody;
class SphereCollider;
}  // namespace engine
class KendamaLevel;

class KendamaBall : public engine::Component {
  public:
    engine::Rigidbody* Rig = nullptr;
    engine::SphereCollider* Collider = nullptr;
    bool IsOnRoad = false;
    KendamaLevel* Level = nullptr;
    bool IsLeavePipe = false;
    bool Dead = false;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
