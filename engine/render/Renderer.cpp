#include "engine/render/Renderer.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

static const bool s_shapeNames = [] {
    RegisterEnumNames(typeid(Shape), {{"None", 0}, {"Box", 1}, {"Sphere", 2}, {"Capsule", 3}, {"Cylinder", 4},
                                      {"Plane", 5}, {"Quad", 6}});
    return true;
}();

ENGINE_REGISTER_TYPE(Renderer, void, "Renderer") {
    type.Field("Shape", &Renderer::Shape);
    type.Field("Size", &Renderer::Size, FieldRange::Size());
    type.Field("Color", &Renderer::Color);
    type.Field("EmissionColor", &Renderer::EmissionColor);
    type.Field("CastShadows", &Renderer::CastShadows);
}

}  // namespace engine
