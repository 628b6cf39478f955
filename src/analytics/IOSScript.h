#pragma once
// The iOS app-tracking prompt's place in the main scene. The game never runs on iOS here, so it only
// says so on its first frame; IsIDFAFinished lets any caller go on at once.

#include "engine/core/Component.h"

class IOSScript : public engine::Component {
  public:
    void Start() override;
    static bool IsIDFAFinished() { return true; }
};
