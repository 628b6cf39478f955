#pragma once
// Plays kendama as a person would, from what is on screen. It watches the kendama swing until it has
// seen the motion come round to where it was (the rhythm), and remembers the path of every ball it
// dropped (where the ball was how long after the tap). With both, it looks ahead over the next swing
// for the moment to tap at which the remembered path meets the cup on top, and taps then, off by a
// timing error that grows as its skill falls. Its first ball, with no path to go by, is a try at a
// moment of the swing picked at random. At skill 0 it taps as fast as it can, releasing every ball
// at once.

#include <vector>

#include "engine/math/Math.h"
#include "gameflow/LevelBot.h"

class KendamaBall;
class KendamaLevel;

class KendamaBot : public LevelBot {
  public:
    explicit KendamaBot(const BotSettings& settings);
    void Tick(Level& level) override;

    // Where the bot taps: the middle of the screen, clear of the game screen's buttons.
    static engine::Vector2 TouchPoint();
    // The spread (one standard deviation, seconds) of the tap's timing at a skill.
    static float TimingError(float skill) { return 0.05f + 2.5f * (1.f - skill); }

    // What the bot has worked out so far (for tests).
    double SeenPeriod() const { return m_period; }
    bool KnowsPath() const { return !m_path.empty(); }

  private:
    struct CupsSeen {
        double time = 0;
        engine::Vector3 a{0}, b{0};  // the middle of each cup's mouth
    };
    struct PathPoint {
        double after = 0;  // seconds after the tap
        engine::Vector3 at{0};
    };
    static constexpr int PointerId = 0;
    static constexpr size_t HistoryCap = 60 * 24;
    static constexpr size_t PathCap = 60 * 8;

    void Look(const KendamaLevel& level, double now);
    void FindPeriod();
    bool CupsAt(double time, CupsSeen& out) const;
    void FollowBall(const KendamaLevel& level, double now);
    void Decide(const KendamaLevel& level, double now);
    double MissAt(double tap, float low, float high) const;
    double PlanTap(double from) const;
    // The lowest ball still standing in the pipe, where the bot sees the door, or none.
    const KendamaBall* LowestInPipe(const KendamaLevel& level) const;
    const CupsSeen& Seen(size_t back) const;  // 0 the latest sample
    float TimingNoise();

    std::vector<CupsSeen> m_history;  // a ring of samples
    size_t m_historyHead = 0, m_historyCount = 0;
    double m_period = 0;
    std::vector<PathPoint> m_path, m_following;
    const KendamaBall* m_followedBall = nullptr;
    double m_tapTime = -1;
    double m_plannedTap = -1;
    double m_lastTap = -10;
    double m_firstSeen = -1;
    double m_movingSince = -1;
    engine::Vector3 m_lastA{0}, m_lastB{0};
};
