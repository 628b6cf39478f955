/*
 * Plays by looking and touching: Tick reads the danger signs, plans a Hold or Lift through
 * Reaction, and moves the finger when the action falls due. Find looks up the scene objects for
 * each new level. Between ticks, m_holding remembers whether the finger is down and m_sawDanger
 * what was last seen, so a change of danger plans a reaction. CheckRunnerMoves has to run before
 * the planning, so that a press that had no effect can be planned again in the same tick.
 */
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
    // Fractions of the screen keep the point in place at other resolutions: 1000 by 2000 gives
    // (500, 700).
    return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.35f};
}

bool RedLightBot::Find(Level& level) {
    // The lookup runs once per level, and its result, including a missing overlay, holds until
    // another level is passed in.
    if (m_level == &level) return m_ui != nullptr;
    m_level = &level;
    // What is on screen: the overlay, the doll's body and the runner in front of the camera.
    m_ui = level.GetComponentInChildren<UIRedGreenLight>(true);
    m_dollBody = nullptr;
    if (auto* doll = level.GetComponentInChildren<RedLightDoll>(true)) {
        engine::Transform* body = doll->GetTransform().Find("Body");
        // Facing is read from the child named Body, or from the doll's own object if there is
        // none.
        m_dollBody = body ? &body->GetGameObject() : &doll->GetGameObject();
    }
    m_player = level.GetComponentInChildren<RedGreenLightPlayer>(true);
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
            m_player->GetGameObject().GetTransform().Position() - m_dollBody->GetTransform().Position();
        // Height is dropped here and from the facing below, so that just the turn about the
        // vertical axis counts.
        toPlayer.y = 0;
        engine::Vector3 facing = m_dollBody->GetTransform().Forward();
        facing.y = 0;
        // Turned more than half-way round towards the runners.
        if (glm::dot(engine::Vec3::Normalized(facing), engine::Vec3::Normalized(toPlayer)) > 0.f) return true;
    }
    return false;
}

void RedLightBot::CheckRunnerMoves(double now) {
    if (!m_holding || !m_player) return;
    // A fallen or finished runner stands still for another reason, so its stillness says nothing
    // about the press.
    if (m_player->IsDead || m_player->IsFinish()) return;
    engine::Vector3 at = m_player->GetGameObject().GetTransform().Position();
    if (glm::length(at - m_pressedAt) > 0.01f) {
        m_moves.Worked();
        return;
    }
    if (!m_moves.Overdue(now)) return;
    // The press never reached the level: lift, and press again after a moment.
    m_moves.Reset();
    Finger(PointerId).Lift();
    m_holding = false;
    // Drops a pending action, so that Tick is free to plan a new Hold if no danger is seen.
    Reaction().Cancel();
}

void RedLightBot::Tick(Level& level) {
    if (!Find(level)) return;
    double now = engine::Time::GetTime();
    float skill = Settings().skill;
    CheckRunnerMoves(now);

    bool danger = SeesDanger();
    // The first press, with the hint on screen, and every green after a stop.
    if (!m_holding && !Reaction().Planned() && !danger) Reaction().Plan(Hold, now);
    // Reacting to the change rather than the state keeps a reaction already planned from being put
    // off at each tick.
    if (danger != m_sawDanger) {
        m_sawDanger = danger;
        if (danger && skill > 0)
            Reaction().Plan(Lift, now, true);
        else if (!danger)
            Reaction().Plan(Hold, now);
        else
            Reaction().Cancel();  // a careless player keeps running
    }

    std::optional<int> action = Reaction().Due(now);
    // An action that would leave the finger as it is does nothing, such as a Lift falling due
    // while the finger is already up.
    if (!action || (*action == Hold) == m_holding) return;
    m_holding = *action == Hold;
    if (m_holding) {
        Finger(PointerId).Press(TouchPoint());
        // The starting point from which CheckRunnerMoves measures whether the press took.
        m_pressedAt = m_player ? m_player->GetGameObject().GetTransform().Position() : engine::Vector3(0);
        m_moves.Acted(now);
    } else {
        Finger(PointerId).Lift();
        m_moves.Reset();
    }
}
