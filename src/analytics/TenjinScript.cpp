/*
 * Registers the component type and its connect step as a named operation.
 */
#include "analytics/TenjinScript.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(TenjinScript, engine::Component, "TenjinScript") {
    type.Operation("TenjinConnect", &TenjinScript::TenjinConnect);
}
