/*
 * Reports the drawn share of one surface, or of several pooled together, from the texel counts
 * Paintable gives.
 */
#include "engine/paint/PaintCoverageCounter.h"

#include "engine/core/TypeRegistry.h"
#include "engine/paint/Paintable.h"

namespace engine {

ENGINE_REGISTER_TYPE(PaintCoverageCounter, void, "PaintCoverageCounter") {
    type.Field("Surface", &PaintCoverageCounter::Surface);
}

Paintable* PaintCoverageCounter::Target() const {
    return Surface ? Surface : GetComponent<Paintable>();
}

float PaintCoverageCounter::Coverage() const {
    const Paintable* p = Target();
    return p ? p->Coverage() : 0.f;
}

float PaintCoverageCounter::Coverage(std::span<PaintCoverageCounter* const> counters) {
    long drawn = 0, total = 0;
    for (const PaintCoverageCounter* c : counters) {
        const Paintable* p = c ? c->Target() : nullptr;
        if (!p) continue;
        // Summing before dividing weighs by size: 100 of 100 and 0 of 300 give 0.25, not the mean
        // 0.5. A surface shared by two counters counts twice.
        drawn += p->DrawnTexels();
        total += p->TexelCount();
    }
    return total > 0 ? float(drawn) / float(total) : 0.f;
}

}  // namespace engine
