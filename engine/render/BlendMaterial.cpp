/*
 * Registers the blend material's fields and mode names for content data, and keeps its one
 * run-time texture as a borrowed pointer that is never freed here.
 */
#include "engine/render/BlendMaterial.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

static const bool s_blendModeNames = [] {
    // The numbers must match the order of BlendMode's enumerators.
    RegisterEnumNames(typeid(BlendMode), {{"Mix", 0}, {"Add", 1}, {"Multiply", 2}});
    return true;
}();

ENGINE_REGISTER_TYPE(BlendMaterial, DataAsset, "BlendMaterial") {
    type.Field("Amount", &BlendMaterial::Amount);
    type.Field("Mode", &BlendMaterial::Mode);
}

bool BlendMaterial::SetTexture(std::string_view slot, RenderTexture* texture) {
    if (slot != kSecondTex) return false;
    // Null is accepted and empties the slot.
    m_secondTex = texture;
    return true;
}

RenderTexture* BlendMaterial::GetTexture(std::string_view slot) const {
    return slot == kSecondTex ? m_secondTex : nullptr;
}

}  // namespace engine
