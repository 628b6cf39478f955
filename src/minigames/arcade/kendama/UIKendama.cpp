/*
 * Makes the hint object a field that content can set.
 */
#include "minigames/arcade/kendama/UIKendama.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(UIKendama, void, "UIKendama") {
    type.Field("Guide1", &UIKendama::Guide1);
}
