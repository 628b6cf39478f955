/*
 * Paints the dashes once, in Awake, by walking the outline by length and mapping each point onto
 * the paintable surface. It does nothing without a surface or an outline.
 */
#include "minigames/contest/candycarving/CandyDashLine.h"

#include <algorithm>

#include "engine/core/FieldRange.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SplinePath.h"
#include "engine/paint/Paintable.h"

using engine::FieldRange;

ENGINE_REGISTER_TYPE(CandyDashLine, void, "CandyDashLine") {
    type.Field("Outline", &CandyDashLine::Outline);
    type.Field("Dash", &CandyDashLine::Dash, FieldRange::Between(0.001, 1000, "a length"));
    type.Field("Gap", &CandyDashLine::Gap, FieldRange::Size());
    type.Field("Width", &CandyDashLine::Width, FieldRange::Between(0.001, 1000, "a width"));
    type.Field("Color", &CandyDashLine::Color);
}

void CandyDashLine::Awake() {
    auto* surface = GetComponent<engine::Paintable>();
    if (!surface || !Outline) return;
    surface->Fill(engine::Color::Clear());
    const float length = Outline->Length();
    // A length of zero also leaves here, since the positions below are divided by it.
    if (length <= 0) return;
    // Short strokes along each dash, so that it bends with the outline.
    const float stroke = Width * 0.5f;
    // With the default sizes dashes start at 0, 0.13, 0.26 and so on. The last one is cut at the
    // outline's length, so it may be shorter.
    for (float start = 0; start < length; start += Dash + Gap) {
        const float end = std::min(start + Dash, length);
        engine::Vector2 last = surface->ToSurface(Outline->EvaluatePosition(start / length)).position;
        for (float at = start; at < end;) {
            at = std::min(at + stroke, end);
            const engine::Vector2 now = surface->ToSurface(Outline->EvaluatePosition(at / length)).position;
            surface->PaintSegment(last, now, Width * 0.5f, Color, engine::PaintMode::Paint);
            last = now;
        }
    }
}
