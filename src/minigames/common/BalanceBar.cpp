/*
 * Turns steadily growing time into a swinging arrow and judges where it stops. Update advances
 * m_angle while the bar runs, and the arrow's trigger reports cubes to OnEnterCube, which keeps
 * the current segment in m_num. Stop compares that segment with m_redNum and saves it in
 * m_lastNum, which AdjsutColor reads, so AdjsutColor belongs after Stop.
 */
#include "minigames/common/BalanceBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER_TYPE(BalanceBar, void, "BalanceBar") {
    type.Field("ArrowPivot", &BalanceBar::ArrowPivot);
    type.Field("MaxAngle", &BalanceBar::MaxAngle, engine::FieldRange::AtLeast(1));
    type.Field("RotateSpeed", &BalanceBar::RotateSpeed, engine::FieldRange::AtLeast(0));
    type.Field("Cubes", &BalanceBar::Cubes);
    type.Field("CubeMats", &BalanceBar::CubeMats);
    type.Operation("Run", &BalanceBar::Run);
    type.Operation("AdjsutColor", &BalanceBar::AdjsutColor);
}

ENGINE_REGISTER_TYPE(BalanceBarArrow, void, "BalanceBarArrow") {
    type.Field("Bar", &BalanceBarArrow::Bar);
}

void BalanceBar::Awake() {
    // A template short of colours still plays: the segments without one keep their own.
    if (CubeMats.size() < kSegments)
        engine::Log::Warn("balance bar: {} CubeMats where {} are recoloured from", CubeMats.size(), kSegments);
    if (ArrowPivot) ArrowPivot->GetTransform().SetLocalEulerAngles(engine::Vector3(0, 0, ArrowAngle()));
}

float BalanceBar::ArrowAngle() const {
    // With MaxAngle 45, m_angle values of 0, 45, 90, 135 and 180 give 45, 0, -45, 0 and 45; a full
    // swing takes 4 * MaxAngle.
    return MaxAngle - engine::Mathf::PingPong(m_angle, 2 * MaxAngle);
}

void BalanceBar::Update() {
    if (!m_run || !ArrowPivot) return;
    m_angle += engine::Time::DeltaTime() * RotateSpeed;
    engine::Transform& pivot = ArrowPivot->GetTransform();
    engine::Vector3 euler = pivot.LocalEulerAngles();
    euler.z = ArrowAngle();
    pivot.SetLocalEulerAngles(euler);
}

bool BalanceBar::Stop() {
    m_run = false;
    m_lastNum = m_num;
    // With m_redNum at 4, segments 0 to 3 succeed and segment 4 fails.
    return m_num < m_redNum;
}

void BalanceBar::OnEnterCube(engine::GameObject& cube) {
    auto* renderer = cube.GetComponent<engine::Renderer>();
    if (!renderer) return;
    auto it = std::find(Cubes.begin(), Cubes.end(), renderer);
    // Two cubes share a segment, so cubes 6 and 7 both give 3. An object not listed in Cubes
    // leaves the segment unchanged.
    if (it != Cubes.end()) m_num = int(it - Cubes.begin()) / 2;
}

void BalanceBar::AdjsutColor() {
    // A stop near the middle widens the safe zone, one near its edge narrows it.
    static constexpr int kChange[kSegments] = {2, 1, -1, -2, 0};
    // From 4, a stop in segment 3 gives 2; another there gives 0, which is raised to 1 below. The
    // size stays within 1 to 4.
    m_redNum += kChange[std::clamp(m_lastNum, 0, kSegments - 1)];
    if (m_redNum > 4) m_redNum = 4;
    if (m_redNum < 2) m_redNum = 1;
    // Segment 0 keeps the colour the content gave it.
    for (int k = 1; k < kSegments; ++k) {
        // At size 4, segments 1 to 3 take their own colours; at size 2, segment 1 takes colour 3
        // and the rest take colour 4.
        int mat = k >= m_redNum ? 4 : (m_redNum < 3 ? 3 : k);
        if (mat < int(CubeMats.size())) SetSegmentColor(k, CubeMats[mat]);
    }
}

void BalanceBar::SetSegmentColor(int segment, const engine::Color& color) {
    for (int n = 2 * segment; n <= 2 * segment + 1 && n < int(Cubes.size()); ++n)
        if (Cubes[n]) Cubes[n]->SetColor(color);
}

void BalanceBarArrow::Awake() {
    if (!Bar) Bar = GetComponentInParent<BalanceBar>();
}

void BalanceBarArrow::OnTriggerEnter(engine::Collider& other) {
    if (Bar) Bar->OnEnterCube(other.GetGameObject());
}
