/*
 * Registers the screen base, which adds no fields or operations.
 */
#include "foundation/UIScreen.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(UIScreen, engine::Component, "UIScreen") {}
