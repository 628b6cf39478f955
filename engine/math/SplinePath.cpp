/*
 * Turns local control points into a cached world curve that World rebuilds on demand. The setters
 * only mark it dirty, so several edits before the next query cost one rebuild.
 */
#include "engine/math/SplinePath.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_TYPE(SplinePath, void, "SplinePath") {
    type.Field("Points", &SplinePath::Points);
    type.Field("Closed", &SplinePath::Closed);
    type.Field("SamplesPerSegment", &SplinePath::SamplesPerSegment);
}

void SplinePath::SetPoints(const std::vector<Vector3>& localPoints) {
    Points = localPoints;
    m_dirty = true;
}

void SplinePath::SetWorldPoints(const std::vector<Vector3>& worldPoints) {
    Points.clear();
    // Converted with the transform as it is now, so moving the object later carries these points
    // along.
    for (const Vector3& p : worldPoints) Points.push_back(GetTransform().InverseTransformPoint(p));
    m_dirty = true;
}

const CatmullRomSpline& SplinePath::World() const {
    const uint32_t version = GetTransform().Version();
    if (m_dirty || version != m_version) {
        m_scratch.clear();
        // Transforming before sampling makes the arc lengths world units, whatever the object's
        // scale.
        for (const Vector3& p : Points) m_scratch.push_back(GetTransform().TransformPoint(p));
        m_world.SetPoints(m_scratch, Closed, SamplesPerSegment);
        m_version = version;
        m_dirty = false;
    }
    return m_world;
}

}  // namespace engine
