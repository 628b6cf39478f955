/*
 * Copies this component's fog colour into the shared render settings whenever Apply is called.
 */
#include "gameflow/Env.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSettings.h"

void Env::Apply() { engine::RenderSettings::SetFogColor(FogColor); }

ENGINE_REGISTER_TYPE(Env, void, "Env") {
    type.Field("FogColor", &Env::FogColor);
    type.Operation("Apply", &Env::Apply);
}
