/*
 * Registers the catalogue's list so content can fill it by name.
 */
#include "shop/CarSkinList.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(CarSkinList, void, "CarSkinList") {
    type.Field("SkinList", &CarSkinList::SkinList);
}
