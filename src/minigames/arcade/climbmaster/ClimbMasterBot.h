#pragma once
// Plays climb master as a person would (--autoplay), from what is on the screen: the spear's grip
// and how far the spear stands out of the wall, the stones it can see on the wall above, the finish
// line and the warning frame. It knows the feel of the game as a player learns it (how a longer
// hold flings higher, how the climber slows and drops, how fast the spear slides) from the level's
// tuning, never its state. Hanging, it looks up, picks the highest clear spot it can reach (or the
// finish line), and holds for the time that reach takes; once it sees the climber fly, it works out
// when to stab so that the spear meets the wall in that spot and taps then. Its hold and its tap
// are off by a normal error that grows as its skill falls; at skill 0 it aims at a stone instead.
// Created by AutoPlayer for levels of the folder "ClimbMaster".

#include <vector>

#include "engine/math/Math.h"
#include "gameflow/LevelBot.h"

class ClimbMasterLevel;

class ClimbMasterBot : public LevelBot {
  public:
    static constexpr int PointerId = 0;
    // Clearance it keeps from a stone's edge, in world units.
    static constexpr float StoneMargin = 0.15f;
    // Frames either side of the chosen stab that must meet the wall clear too, against its own timing.
    static constexpr int TimingSlack = 3;

    explicit ClimbMasterBot(const BotSettings& settings);
    void Tick(Level& level) override;

    // Where it presses: the middle of the screen's lower half, clear of the game screen's buttons.
    static engine::Vector2 TouchPoint();
    // One standard deviation of its hold and of its stab timing, in seconds, at a skill.
    static float HoldError(float skill) { return 0.03f + 0.2f * (1.f - skill); }
    static float TapError(float skill) { return 0.03f + 0.25f * (1.f - skill); }

    // The flight as the bot pictures it, frame by frame: the grip's height, its speed for the next
    // frame and how far the spear stands out. Stabbing after `wait` frames, where the ray meets the
    // wall (the height the game checks) and where the climber then hangs; false when it never does.
    struct Flight {
        float y = 0, v = 0, out = 0;
    };
    struct Arrival {
        float rayY = 0, holdY = 0, topY = 0;
        int frames = 0;  // until the spear is in
    };
    bool Predict(const ClimbMasterLevel& level, Flight flight, int wait, float dt, Arrival& out) const;

  private:
    enum Action { Charge };
    struct Span {
        float lo, hi;
    };
    void Hanging(double now, float dt);
    void Flying(double now, float dt);
    void SeeStones(float x);
    bool InStone(float y, float margin) const;
    float Gaussian();
    // How many frames to wait before tapping so that the stab lands highest clear of the stones
    // (robust: the frames either side land clear too); -1 when none does, -2 when the flight
    // crosses the finish line by itself.
    int ChooseStab(const Flight& flight, float dt, float& holdY, bool& robust) const;

    ClimbMasterLevel* m_level = nullptr;
    std::vector<Span> m_stones;
    bool m_seen = false;
    float m_restY = 0;  // the spear's height in its grip at rest
    float m_hang = 0;   // the climber's height below the grip
    float m_lastY = 0, m_lastOut = 0;
    float m_usedSpeed = 0;  // the grip's speed over the last frame
    bool m_awaitLaunch = false;
    double m_holdEnd = 0;
    bool m_tapPlanned = false;
    double m_tapAt = 0;
    double m_tappedAt = -10;
};
