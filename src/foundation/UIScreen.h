#pragma once
// The empty base of the screens that keep a single current instance (pause, guide, fail and success
// screens); the screen manager and the screens themselves build on it.

#include "engine/core/Component.h"

class UIScreen : public engine::Component {};
