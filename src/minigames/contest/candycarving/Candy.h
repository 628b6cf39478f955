#pragma once
// Marks the candy's root object; it has no behaviour of its own.

#include "engine/core/Component.h"

class Candy : public engine::Component {};
