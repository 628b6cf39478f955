/*
 * Binds the label's text, line size and colour to the field names used in content.
 */
#include "minigames/common/TextLabel3D.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(TextLabel3D, void, "TextLabel3D") {
    type.Field("Text", &TextLabel3D::Text);
    type.Field("CharacterSize", &TextLabel3D::CharacterSize, engine::FieldRange::Size());
    type.Field("Color", &TextLabel3D::Color);
}
