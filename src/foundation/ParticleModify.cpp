/*
 * Overwrites the material colour, alpha included, of each listed effect; empty slots in the list
 * are skipped.
 */
#include "foundation/ParticleModify.h"

#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"

ENGINE_REGISTER_TYPE(ParticleModify, void, "ParticleModify") {
    type.Field("PsrColorNeedSets", &ParticleModify::PsrColorNeedSets);
}

void ParticleModify::SetColor(const engine::Color& c) {
    for (engine::ParticleSystem* ps : PsrColorNeedSets)
        if (ps) ps->MaterialColor = c;
}
