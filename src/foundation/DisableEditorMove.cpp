/*
 * Registers the marker and its Enable switch with the type registry.
 */
#include "foundation/DisableEditorMove.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(DisableEditorMove, void, "DisableEditorMove") {
    type.Field("Enable", &DisableEditorMove::Enable);
}
