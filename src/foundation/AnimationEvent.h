#pragma once
// The target of a content animation's events on an object: each operation raises the matching
// content event (when set) with the value the animation passed, so that the scene decides who hears
// "the animation has finished".

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PersistentCall.h"

namespace G {

class AnimationEvent : public engine::Component {
  public:
    std::vector<engine::PersistentCall> onAnimEvent;          // with an integer
    std::vector<engine::PersistentCall> onAnimFinished;       // without a value
    std::vector<engine::PersistentCall> onAnimFinishedMsgid;  // with an integer
    std::vector<engine::PersistentCall> onAnimFinishedMsg;    // with a string

    void OnAnimEvent(int msg);
    void OnAnimFinished();
    void OnAnimFinishedMsgid(int msgid);
    void OnAnimFinishedMsg(std::string msg);
};

}  // namespace G
