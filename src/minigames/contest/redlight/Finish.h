#pragma once
// Marks the finish-line trigger volume; runners look for it in OnTriggerEnter.

#include "engine/core/Component.h"

class Finish : public engine::Component {};
