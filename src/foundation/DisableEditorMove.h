#pragma once
// A marker that content tools read (whether an object may be moved while laying out a scene); the
// game gives it no behaviour.

#include "engine/core/Component.h"

class DisableEditorMove : public engine::Component {
  public:
    bool Enable = true;
};
