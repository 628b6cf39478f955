#pragma once
// Plays marbles as a person would, from what is on screen. It watches where the opponent's marble
// stops (the red line across the lane) and reads the coloured marks beside the lane, which show how
// far each of the bar's colours throws: the segments whose mark lies beyond the red line beat it.
// When the tap hint shows, it watches the arrow swing there and back, and then times its
// tap for the arrow to stand in the middle of the widest stretch of winning segments, off by a
// timing error that grows as its skill falls. At skill 0 it stops the arrow on the weakest segment.

#include <vector>

#include "engine/math/Math.h"
#include "gameflow/LevelBot.h"

class BalanceBar;
class ShootClosestMarbleLevel;

class MarblesBot : public LevelBot {
  public:
    explicit MarblesBot(const BotSettings& settings) : LevelBot(settings) {}
    void Tick(Level& level) override;

    // Where the bot taps: the lane above the bar, clear of the game screen's buttons.
    static engine::Vector2 TouchPoint();
    // The spread (one standard deviation, seconds) of the tap's timing at a skill.
    static float TimingError(float skill) { return 0.03f + 0.5f * (1.f - skill); }
    // A mark must lie this far beyond the opponent's marble to count as beating it.
    static constexpr float BeatMargin = 0.05f;

    // The arrow angle (degrees) the bot aims for, given where the opponent rests; 0 without a bar.
    float TargetAngle(float enemyZ) const;

  private:
    struct Stretch {
        float from = 0, to = 0;  // arrow angles, from < to
    };
    void Watch(double now);
    void PlanTap(double now);
    // Seconds until the swinging arrow next stands at angle, no sooner than soonest.
    double TimeToAngle(float angle, double soonest) const;
    float ArrowAngle() const;
    // The arrow angles over each segment's cubes, widest runs of adjacent cubes of the wanted
    // segments merged.
    std::vector<Stretch> Stretches(const std::vector<bool>& wanted) const;
    float MarkZ(int segment) const;

    ShootClosestMarbleLevel* m_level = nullptr;
    BalanceBar* m_bar = nullptr;
    double m_sawHintAt = -1;
    bool m_hasLast = false;
    float m_lastAngle = 0;
    double m_lastTime = 0;
    int m_direction = 0;
    int m_turnsSeen = 0;
    float m_speed = 0;      // degrees a second, as seen
    float m_amplitude = 0;  // the farthest the arrow has been seen from the middle
    bool m_planned = false;
    double m_tapAt = 0;
    double m_tappedAt = -1;
};
