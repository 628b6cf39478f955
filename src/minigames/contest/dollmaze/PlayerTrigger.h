#pragma once
// A trigger volume's relay: whatever enters it fires onTriggerEnter, which the content binds to an
// operation (the entering collider is passed to operations that take one).

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PersistentCall.h"

class PlayerTrigger : public engine::Component {
  public:
    std::vector<engine::PersistentCall> onTriggerEnter;

    void OnTriggerEnter(engine::Collider& other) override;
};
