/*
 * Turns the brush's movement between calls into one painted segment per surface. Stroke picks the
 * surfaces and remembers the position; StrokeOn converts both ends to surface coordinates, checks
 * them against Reach and leaves the pixels to Paintable. A brush at rest still stamps on each
 * call, so half-transparent paint builds up.
 */
#include "engine/paint/PaintBrush.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_TYPE(PaintBrush, void, "PaintBrush") {
    RegisterEnumNames(typeid(PaintMode),
                      {{"Paint", int(PaintMode::Paint)}, {"Erase", int(PaintMode::Erase)}});
    type.Field("Mode", &PaintBrush::Mode);
    type.Field("Color", &PaintBrush::Color);
    type.Field("Radius", &PaintBrush::Radius);
    type.Field("Reach", &PaintBrush::Reach);
    type.Field("Targets", &PaintBrush::Targets);
}

void PaintBrush::Stroke() {
    const Vector3 now = GetTransform().Position();
    // Just after enabling there is no last point, so the stroke is a single stamp and not a line
    // from where the brush was switched off.
    const Vector3 from = m_hasLast ? m_last : now;
    if (Targets.empty()) {
        for (Paintable* surface : Paintable::All()) StrokeOn(*surface, from, now);
    } else {
        for (Paintable* surface : Targets)
            if (surface && surface->IsActiveAndEnabled()) StrokeOn(*surface, from, now);
    }
    // Stored even when no surface was in reach, since StrokeOn tests the old point again for each
    // surface.
    m_last = now;
    m_hasLast = true;
}

void PaintBrush::StrokeOn(Paintable& surface, const Vector3& from, const Vector3& to) {
    const Paintable::SurfacePoint b = surface.ToSurface(to);
    if (b.distance > Reach) return;
    Paintable::SurfacePoint a = surface.ToSurface(from);
    // Coming from out of reach, the stroke starts where the brush is now.
    if (a.distance > Reach) a = b;
    surface.PaintSegment(a.position, b.position, Radius, Color, Mode);
}

}  // namespace engine
