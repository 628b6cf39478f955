#pragma once
// Plays dodge ball as a person would, from what is on screen. It taps to start once it sees the
// start hint, then watches the turret: when a ball leaves it (a ball comes into view), it drags the
// dodger's upper body away from the ball's line a reaction time later: towards the other side when
// the body leans (it sees where the head stands over the hips), else away from where the ball
// drifts. Its reaction and the size of its drag follow its skill; now and then it is late. At skill
// 0 it starts the game and keeps still.

#include <vector>

#include "engine/math/Math.h"
#include "gameflow/BotCheck.h"
#include "gameflow/LevelBot.h"

class DodgeBallLevel;

class DodgeBallBot : public LevelBot {
  public:
    static constexpr int PointerId = 0;

    explicit DodgeBallBot(const BotSettings& settings) : LevelBot(settings) {}
    void Tick(Level& level) override;

    // The drag of a dodge, in screen widths, at a skill (before its own scatter).
    static float DragWidths(float skill) { return 0.25f + 0.45f * skill; }

  private:
    enum Action { TapStart, Dodge };

    bool Find(Level& level);
    bool SeesStartHint() const;
    // A ball that has just come out of the turret, or -1.
    int NewBallInView();
    void DodgeBall(double now);

    DodgeBallLevel* m_level = nullptr;
    std::vector<bool> m_seen;
    int m_coming = -1;  // the ball being dodged
    BotCheck m_start{1.5, 5};
};
