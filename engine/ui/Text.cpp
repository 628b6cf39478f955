/*
 * Registers the text label, with Graphic as its base, and the names of its alignments.
 */
#include "engine/ui/Text.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

// Each number must equal the enumerator's place in TextAnchor, counted from 0 in rows of three:
// MiddleRight is row 1, column 2, so 1 * 3 + 2 = 5.
static const bool s_textEnums = [] {
    RegisterEnumNames(typeid(TextAnchor), {{"UpperLeft", 0},
                                           {"UpperCenter", 1},
                                           {"UpperRight", 2},
                                           {"MiddleLeft", 3},
                                           {"MiddleCenter", 4},
                                           {"MiddleRight", 5},
                                           {"LowerLeft", 6},
                                           {"LowerCenter", 7},
                                           {"LowerRight", 8}});
    return true;
}();

ENGINE_REGISTER_TYPE(Text, Graphic, "Text") {
    type.Field("String", &Text::String);
    type.Field("FontSize", &Text::FontSize, FieldRange::Size());
    type.Field("Alignment", &Text::Alignment);
    type.Field("Bold", &Text::Bold);
}

}  // namespace engine
