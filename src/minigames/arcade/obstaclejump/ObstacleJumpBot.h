#pragma once
// Plays obstacle jump as a person would, from what is on screen: it taps the start screen away, then
// watches the bar turn, judges from its angle and speed how soon it will sweep through the player,
// and taps so that the jump takes off TargetLead seconds before it arrives, off by a timing error
// that grows as its skill falls. A tap that did not make the player jump is made again while there
// is time. It answers the guide, which holds the game, after a reaction time. At skill 0 it starts
// the game and never jumps.

#include "engine/math/Math.h"
#include "gameflow/BotCheck.h"
#include "gameflow/LevelBot.h"

class ObstacleJumpLevel;
class ObstacleJumpMiniGame;

class ObstacleJumpBot : public LevelBot {
  public:
    // Seconds between take-off and the bar's arrival that a practised player aims for.
    static constexpr float TargetLead = 0.70f;

    explicit ObstacleJumpBot(const BotSettings& settings);
    void Tick(Level& level) override;

    // Where the bot taps: the middle of the arena, clear of the game screen's buttons.
    static engine::Vector2 TouchPoint();
    // The spread (one standard deviation, seconds) of the jump's timing at a skill.
    static float TimingError(float skill) { return 0.03f + 0.5f * (1.f - skill); }
    // Seconds until the bar, turning at degreesPerSecond, lines up with the point at position (either
    // end of the bar); negative speeds turn the other way. Infinite when it stands still.
    static double SecondsToArrival(const engine::Vector3& barForward, const engine::Vector3& pivot,
                                   const engine::Vector3& position, float degreesPerSecond);

  private:
    static constexpr int PointerId = 0;
    // Closer than this a tap comes too late to be worth making.
    static constexpr double MinLead = 0.3;
    enum Action { Start = 1, AnswerGuide = 2 };
    void Watch(double now);
    void Tap(double now);
    float TimingNoise();

    ObstacleJumpLevel* m_level = nullptr;
    ObstacleJumpMiniGame* m_game = nullptr;
    BotCheck m_jumped{0.2, 3};
    bool m_hasYaw = false;
    float m_lastYaw = 0;
    double m_lastSeen = 0;
    float m_speed = 0;  // degrees a second, as seen
    bool m_planned = false;
    float m_error = 0;           // seconds: how far this pass's judgement is off
    double m_passArrival = -10;  // when the bar of the pass last judged reaches the player
};
