#include "minigames/arcade/obstaclejump/ObstacleJumpBot.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "gameflow/LevelContext.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpLevel.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpMiniGame.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpPlayer.h"
#include "minigames/arcade/obstaclejump/UIObstacleJump.h"

static const LevelBotRegistration s_obstacleJumpBot("ObstacleJump", [](const BotSettings& s) {
    return std::make_unique<ObstacleJumpBot>(s);
});

// Finding the start screen's button takes a moment longer than reacting to a light.
ObstacleJumpBot::ObstacleJumpBot(const BotSettings& settings)
    : LevelBot(settings, ReactionTimes{0.4f, 0.9f, 1.0f, 0.4f, 1.0f}) {}

engine::Vector2 ObstacleJumpBot::TouchPoint() {
    return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.45f};
}

double ObstacleJumpBot::SecondsToArrival(const engine::Vector3& barForward, const engine::Vector3& pivot,
                                         const engine::Vector3& position, float degreesPerSecond) {
    if (degreesPerSecond == 0) return std::numeric_limits<double>::infinity();
    float bar = glm::degrees(std::atan2(barForward.x, barForward.z));
    float line = glm::degrees(std::atan2(position.x - pivot.x, position.z - pivot.z));
    // Degrees still to turn, the way the bar turns, to the nearer end's line-up: within half a turn.
    float ahead = degreesPerSecond > 0 ? line - bar : bar - line;
    ahead = std::fmod(ahead, 180.f);
    if (ahead < 0) ahead += 180.f;
    return ahead / std::fabs(degreesPerSecond);
}

float ObstacleJumpBot::TimingNoise() {
    // Three uniforms summed: a bell, bounded at three spreads.
    float sum = Random().Value() + Random().Value() + Random().Value();
    return (sum - 1.5f) * 2.f;
}

void ObstacleJumpBot::Tick(Level& level) {
    // Looked up every frame: nothing of one level is held into the next.
    m_level = level.GetGameObject().GetComponent<ObstacleJumpLevel>();
    m_game = dynamic_cast<ObstacleJumpMiniGame*>(LevelContext::MiniGame());
    if (!m_level || !m_game || !m_level->Player) return;
    // The guide holds game time: the bot looks on the real clock.
    double now = engine::Time::UnscaledTime();
    const UIObstacleJump* ui = m_game->UI;
    bool startShown = ui && ui->StartScreen && ui->StartScreen->ActiveInHierarchy();
    bool guideShown = ui && ui->Guide && ui->Guide->ActiveInHierarchy();
    if (startShown || guideShown) {
        // The bar stands still meanwhile: its speed is looked at afresh afterwards.
        m_hasYaw = false;
        int wanted = startShown ? Start : AnswerGuide;
        if (!Reaction().Planned()) Reaction().Plan(wanted, now, false);
        if (Reaction().Due(now)) Finger(PointerId).Tap(TouchPoint());
        return;
    }
    Watch(now);
}

void ObstacleJumpBot::Watch(double now) {
    const engine::Transform* bar = m_level->ObstacleTransform();
    if (!bar) return;
    // How fast the bar turns, from how far it turned since the last look.
    float yaw = glm::degrees(std::atan2(bar->Forward().x, bar->Forward().z));
    if (m_hasYaw && now > m_lastSeen) {
        float turned = std::remainder(yaw - m_lastYaw, 360.f);
        float seen = float(turned / (now - m_lastSeen));
        m_speed = m_speed == 0 ? seen : m_speed + 0.3f * (seen - m_speed);
    }
    m_hasYaw = true;
    m_lastYaw = yaw;
    m_lastSeen = now;
    // A careless player never jumps; nobody jumps before the bar has been seen moving.
    if (Settings().skill <= 0 || std::fabs(m_speed) < 1.f) return;

    const ObstacleJumpPlayer& player = *m_level->Player;
    if (player.IsJumping()) {
        m_jumped.Worked();
        m_planned = false;
        return;
    }
    double arrival = now + SecondsToArrival(bar->Forward(), bar->Position(), player.IdlePos, m_speed);
    double lead = arrival - now;
    // A tap that did not lift the player is made again while the bar is still far enough off.
    if (m_jumped.Overdue(now) && !m_jumped.GaveUp() && lead > MinLead) {
        Tap(now);
        return;
    }
    // Each pass of the bar is judged once, when it comes within a second of the planned take-off:
    // the error of that judgement stays, the arrival is followed as the bar's speed changes.
    if (!m_planned) {
        bool samePass = std::fabs(arrival - m_passArrival) < 0.3;
        if (samePass || lead > TargetLead + 1.0 || lead < MinLead) return;
        m_planned = true;
        m_error = TimingNoise() * TimingError(Settings().skill);
    }
    m_passArrival = arrival;
    // A press lands at the start of the next frame.
    if (lead <= TargetLead + m_error + 1.0 / 60.0) Tap(now);
}

void ObstacleJumpBot::Tap(double now) {
    m_planned = false;
    Finger(PointerId).Tap(TouchPoint());
    m_jumped.Acted(now);
}
