#pragma once
// The attribution SDK's place in the main scene. Attribution is not wired in this game, so its
// start, pause and connect steps do nothing.

#include "engine/core/Component.h"

class TenjinScript : public engine::Component {
  public:
    void Start() override {}
    void OnApplicationPause(bool) override {}
    void TenjinConnect() {}
};
