/*
 * Registers the hint panel's field Guide1 by name with the type registry.
 */
#include "minigames/arcade/xox/UIXoX.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(UIXoX, void, "UIXoX") {
    type.Field("Guide1", &UIXoX::Guide1);
}
