/*
 * Registers the marker under its content name, with no fields.
 */
#include "minigames/contest/candycarving/Candy.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Candy, void, "Candy") {}
