/*
 * Decides frame by frame when this contestant jumps, from the angle between the bar and the line
 * to its pivot. While the bar is away, Update rearms the jump and draws the kind of the coming
 * pass; in range, that kind picks the threshold and m_hasJump limits the pass to one jump. The
 * base class performs the jump and the knock-out.
 */
#include "minigames/arcade/obstaclejump/ObstacleJumpAI.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "gameflow/LevelContext.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpLevel.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpMiniGame.h"

ENGINE_REGISTER_TYPE(ObstacleJumpAI, ObstacleJumpCharacter, "ObstacleJumpAI") {
    type.Field("SafeJumpAngleStart", &ObstacleJumpAI::SafeJumpAngleStart, engine::FieldRange::Between(0, 90));
    type.Field("SafeJumpAngleEnd", &ObstacleJumpAI::SafeJumpAngleEnd, engine::FieldRange::Between(0, 90));
    type.Field("DiffProb", &ObstacleJumpAI::DiffProb, engine::FieldRange::Fraction());
    type.Field("LeaveAngle", &ObstacleJumpAI::LeaveAngle, engine::FieldRange::Between(0, 90));
}

void ObstacleJumpAI::Awake() {
    ObstacleJumpCharacter::Awake();
    m_SafeCount = LevelContext::Random().Range(1, 4);
    m_safe = true;
}

float ObstacleJumpAI::BarAngle(const engine::Vector3& barForward, const engine::Vector3& pivot,
                               const engine::Vector3& position) {
    engine::Vector2 bar(barForward.x, barForward.z);
    engine::Vector2 toPivot(pivot.x - position.x, pivot.z - position.z);
    float lengths = glm::length(bar) * glm::length(toPivot);
    // A zero length has no direction and counts as lined up; the negated test catches NaN as well.
    if (!(lengths > 0)) return 0;
    float cosine = std::clamp(glm::dot(bar, toPivot) / lengths, -1.f, 1.f);
    float c = glm::degrees(std::acos(cosine));
    // Either end of the bar can hit, so 150 degrees is as close as 30.
    return c > 90 ? 180 - c : c;
}

void ObstacleJumpAI::Update() {
    if (m_dead || m_jumping || !MiniGame || !MiniGame->IsStart()) return;
    const ObstacleJumpLevel* level = MiniGame->Level;
    const engine::Transform* bar = level ? level->ObstacleTransform() : nullptr;
    if (!bar) return;
    float c = BarAngle(bar->Forward(), bar->Position(), GetTransform().Position());
    // With the defaults 70, 55 and 45, a safe pass jumps just below 70 and an unsafe one from 55
    // down. The other branch then starts at 70, so LeaveAngle matters only when set above both
    // thresholds.
    if (c < std::max(SafeJumpAngleStart, SafeJumpAngleEnd)) {
        bool due = m_safe ? c <= SafeJumpAngleStart : c <= SafeJumpAngleEnd;
        if (due && !m_hasJump) {
            m_hasJump = true;
            ++m_jumpCount;
            Jump();
        }
    } else if (c > LeaveAngle) {
        // The bar is away: the next pass's kind is drawn afresh each frame until it comes in range.
        m_hasJump = false;
        // With m_SafeCount at 2, the count is 0 and then 1 for the first two jumps, so both are
        // safe; from the third on DiffProb decides.
        m_safe = m_jumpCount < m_SafeCount || LevelContext::Random().Value() < DiffProb;
    }
}

void ObstacleJumpAI::OnDead() {
    ObstacleJumpCharacter::OnDead();
    if (MiniGame) MiniGame->OnAiDead();
}
