#pragma once
// Relays the finger-up broadcast to content bindings while enabled: each binding's operation gets
// the lifted Finger (start and current screen positions). A swipe area binds its handler here.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PersistentCall.h"

namespace engine {

class FingerUpTrigger : public Component {
  public:
    std::vector<PersistentCall> OnFingerUp;

    void OnEnable() override;
    void OnDisable() override;

  private:
    int m_listener = 0;
};

}  // namespace engine
