#pragma once
// Base of a level's separate mini-game controller, created from "MiniGame/<name>" when the row has one.

#include "engine/core/Component.h"

class MiniGame : public engine::Component {
public:
    virtual void PlayConfettiFx() {}
    void Start() override { OnStart(); }

protected:
    virtual void OnStart() {}
};
