/*
 * Tracks lights through their component callbacks: a count spans Awake to OnDestroy, a list spans
 * OnEnable to OnDisable. Comparing the two tells a scene without lights from one whose lights are
 * all off.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_TYPE(Light, void, "Light") {
    type.Field("Color", &Light::Color);
    type.Field("Intensity", &Light::Intensity);
}

namespace {
std::vector<Light*>& Active() {
    static std::vector<Light*> lights;
    return lights;
}
size_t& Existing() {
    static size_t count = 0;
    return count;
}
}  // namespace

const std::vector<Light*>& Light::ActiveLights() {
    return Active();
}
size_t Light::ExistingCount() {
    return Existing();
}

void Light::Awake() {
    ++Existing();
}
void Light::OnEnable() {
    Active().push_back(this);
}
// The list holds bare pointers, so this must run before the light's memory goes.
void Light::OnDisable() {
    std::erase(Active(), this);
}
void Light::OnDestroy() {
    --Existing();
}

}  // namespace engine
