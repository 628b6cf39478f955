#pragma once
// A theme's environment: the fog colour it gives the scene.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class Env : public engine::Component {
public:
    engine::Color FogColor = engine::Color(1, 1, 1, 1);
    void Apply();
};
