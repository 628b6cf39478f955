#include "minigames/arcade/movebox/Moveable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "gameflow/LevelContext.h"
#include "minigames/common/TextLabel3D.h"

ENGINE_REGISTER_TYPE(Moveable, void, "Moveable") {
    type.Field("TargetPos", &Moveable::TargetPos);
    type.Field("IdleSpeed", &Moveable::IdleSpeed);
    type.Field("Speed", &Moveable::Speed);
    type.Field("RangeX", &Moveable::RangeX);
    type.Field("Arrow", &Moveable::Arrow);
    type.Field("Highlight", &Moveable::Highlight);
    type.Field("NextArrowColor", &Moveable::NextArrowColor);
    type.Operation("MoveToTarget", &Moveable::MoveToTarget);
    type.Operation("Stop", &Moveable::Stop);
}

void Moveable::Awake() {
    m_initPos = GetTransform().Position();
    m_startos = m_initPos - engine::Vector3(RangeX, 0, 0);
    m_endPos = m_initPos + engine::Vector3(RangeX, 0, 0);
    IsGoToRight = TargetPos && TargetPos->GetTransform().Position().x > m_initPos.x;
    m_toTarget = true;
    m_move = true;
    // The arrow always tells the truth: it is drawn from where the target lies.
    if (Arrow) Arrow->SetText(IsGoToRight ? ">>>" : "<<<");
    ShowNext(false);
}

void Moveable::Update() {
    if (!m_move) return;
    engine::Transform& tr = GetTransform();
    const engine::Vector3& end = m_toTarget ? m_endPos : m_startos;
    engine::Vector3 next =
        engine::Vec3::MoveTowards(tr.Position(), end, IdleSpeed * engine::Time::DeltaTime());
    tr.SetPosition(next);
    // Turn round once the end is reached; a paused frame (no step) must not flip the sway.
    if (glm::length(end - next) < 0.001f) m_toTarget = !m_toTarget;
}

void Moveable::MoveToTarget() {
    m_move = false;
    IsInTarget = true;
    ShowNext(false);
    // A cleared box has nothing more to say.
    if (Arrow) Arrow->GetGameObject().SetActive(false);
    if (TargetPos) {
        engine::Vector3 to = TargetPos->GetTransform().Position();
        float distance = glm::length(to - GetTransform().Position());
        float duration = Speed > 0 ? distance / Speed : 0.f;
        engine::Tweens::Move(GetTransform(), to, duration);
    }
    LevelContext::PlaySound("BoxSlide");
    LevelContext::Vibrate();
}

void Moveable::Stop() {
    m_move = false;
}

void Moveable::ShowNext(bool next) {
    if (Highlight) Highlight->SetActive(next);
    // The next box's arrow stands out in the marker's yellow.
    if (Arrow) Arrow->Color = next ? NextArrowColor : engine::Color::White();
}
