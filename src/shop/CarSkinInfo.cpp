/*
 * Turns a skin entry's stored names into content paths and registers its fields by name.
 */
#include "shop/CarSkinInfo.h"

#include "engine/content/Content.h"
#include "engine/core/TypeRegistry.h"

std::string CarSkinInfo::GetIconprite() const {
    // An Icon of "red" gives "CarSkinIcon/red"; an empty one leaves the bare prefix, as nothing is
    // checked here.
    return "CarSkinIcon/" + Icon;
}

engine::GameObject* CarSkinInfo::GetPrefab(engine::Content& content) const {
    return content.LoadTemplate("cars/" + Prefab);
}

ENGINE_REGISTER_TYPE(CarSkinInfo, void, "CarSkinInfo") {
    type.Field("SkinId", &CarSkinInfo::SkinId, engine::FieldRange::Id());
    type.Field("Prefab", &CarSkinInfo::Prefab);
    type.Field("Path", &CarSkinInfo::Path);
    type.Field("Icon", &CarSkinInfo::Icon);
    type.Field("Invaild", &CarSkinInfo::Invaild);
    type.Field("IsUnlock", &CarSkinInfo::IsUnlock);
}
