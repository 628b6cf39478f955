#include "minigames/contest/redlight/RedLightBot.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "gameflow/Level.h"
#include "minigames/contest/redlight/RedGreenLightPlayer.h"
#include "minigames/contest/redlight/RedLightDoll.h"
#include "minigames/contest/redlight/UIRedGreenLight.h"

static const LevelBotRegistration s_redLightBot("RedLight", [](const BotSettings& s) {
    return std::make_unique<RedLightBot>(s);
});

engine::Vector2 RedLightBot::TouchPoint() {
    return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.35f};
}

bool RedLightBot::Find(Level& level) {
    if (m_level == &level) return m_ui != nullptr;
    m_level = &level;
    // What is on screen: the overlay, the doll's body and the runner in front of the camera.
    m_ui = level.GetComponentInChildren<UIRedGreenLight>(true);
    m_dollBody = nullptr;
    if (auto* doll = level.GetComponentInChildren<RedLightDoll>(true)) {
        engine::Transform* body = doll->GetTransform().Find("Body");
        m_dollBody = body ? &body->GetGameObject() : &doll->GetGameObject();
    }
    auto* player = level.GetComponentInChildren<RedGreenLightPlayer>(true);
    m_player = player ? &player->GetGameObject() : nullptr;
    return m_ui != nullptr;
}

bool RedLightBot::SeesDanger() const {
    if (m_ui->Warning && m_ui->Warning->GetGameObject().ActiveInHierarchy()) return true;
    if (m_ui->LightAnim && m_ui->LightAnim->GetGameObject().ActiveInHierarchy()) {
        engine::AnimatorStateInfo light = m_ui->LightAnim->GetCurrentStateInfo();
        if (light.IsName("Red")) return true;
    }
    if (m_dollBody && m_player) {
        engine::Vector3 toPlayer =
            m_player->GetTransform().Position() - m_dollBody->GetTransform().Position();
        toPlayer.y = 0;
        engine::Vector3 facing = m_dollBody->GetTransform().Forward();
        facing.y = 0;
        // Turned more than half-way round towards the runners.
        if (glm::dot(engine::Vec3::Normalized(facing), engine::Vec3::Normalized(toPlayer)) > 0.f) return true;
    }
    return false;
}

void RedLightBot::Plan(bool hold, double now, float delay) {
    m_planned = true;
    m_planHold = hold;
    m_planAt = now + delay;
}

void RedLightBot::Tick(Level& level) {
    if (!Find(level)) return;
    double now = engine::Time::GetTime();
    float skill = Settings().skill;

    bool danger = SeesDanger();
    if (!m_holding && !m_planned && !danger) {
        // The first press, with the hint on screen, and every green after a stop.
        Plan(true, now, Random().Range(MinReaction, MaxReaction));
    }
    if (danger != m_sawDanger) {
        m_sawDanger = danger;
        if (danger && skill > 0) {
            float delay = Random().Range(MinReaction, MaxReaction);
            if (Random().Value() < (1 - skill) * LapseScale) delay += Random().Range(MinLapse, MaxLapse);
            Plan(false, now, delay);
        } else if (!danger) {
            Plan(true, now, Random().Range(MinReaction, MaxReaction));
        } else {
            m_planned = false;  // a careless player keeps running
        }
    }

    if (!m_planned || now < m_planAt) return;
    m_planned = false;
    if (m_planHold == m_holding) return;
    m_holding = m_planHold;
    if (m_holding)
        Press(PointerId, TouchPoint());
    else
        Release(PointerId, TouchPoint());
}
