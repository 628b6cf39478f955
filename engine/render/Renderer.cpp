/*
 * Registers the shape component's fields and keeps the list of live renderers. Awake decides
 * whether visibility is watched, and IsVisible follows that choice.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/VisibilitySystem.h"

namespace engine {

// The flag exists only to run the registration at static initialisation. The numbers must match
// the order of the Shape enum.
static const bool s_shapeNames = [] {
    RegisterEnumNames(typeid(Shape), {{"None", 0}, {"Box", 1}, {"Sphere", 2}, {"Capsule", 3}, {"Cylinder", 4},
                                      {"Plane", 5}, {"Quad", 6}, {"Cone", 7}});
    return true;
}();

ENGINE_REGISTER_TYPE(Renderer, void, "Renderer") {
    type.Field("Shape", &Renderer::Shape);
    type.Field("Size", &Renderer::Size, FieldRange::Size());
    type.Field("Color", &Renderer::Color);
    type.Field("EmissionColor", &Renderer::EmissionColor);
    type.Field("CastShadows", &Renderer::CastShadows);
}

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> all;
    return all;
}
}  // namespace

const std::vector<Renderer*>& Renderer::AllRenderers() {
    return Registry();
}

void Renderer::Awake() {
    Registry().push_back(this);
    // Sees only components already on the object; later ones must call WatchVisibility themselves.
    for (const auto& c : GetGameObject().Components()) {
        const TypeInfo* type = TypeRegistry::Get().FindFor(*c);
        if (type && (type->FindOperation("OnBecameVisible") || type->FindOperation("OnBecameInvisible")))
            m_watched = true;
    }
}

bool Renderer::IsVisible() const {
    return m_watched ? m_visible : VisibilitySystem::SeenNow(*this);
}

void Renderer::OnDestroy() {
    std::erase(Registry(), this);
}

// Half the diagonal of the scaled box: Size (3, 4, 0) at scale 1 gives 0.5 * 5 = 2.5.
float Renderer::BoundingRadius() const {
    return 0.5f * glm::length(glm::abs(Size * GetTransform().LossyScale()));
}

}  // namespace engine
