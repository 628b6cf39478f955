/*
 * Registers a component without fields: its presence on a trigger's object is the whole finish
 * test.
 */
#include "minigames/contest/redlight/Finish.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Finish, void, "Finish") {}
