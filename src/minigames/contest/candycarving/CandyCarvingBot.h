#pragma once
// Plays candy carving as a person would, from what is on screen. Carving: it holds a finger down
// while the needle is out and watches the marker under it; when the marker turns red (the needle
// drifts off the line) it lifts a reaction time later and presses again after another. Breaking:
// once the hand holds the next piece and the arrow swings, it watches the arrow pass the middle of
// the safe (not red) cubes twice to catch the beat, then times its tap for the next pass it can
// still make after a reaction time, with a timing error that grows as its skill falls; a tap that did not stop the arrow is made again. At skill 0 it
// never lifts and times the tap for the red end of the swing.

#include "engine/math/Math.h"
#include "gameflow/BotCheck.h"
#include "gameflow/LevelBot.h"

class CandyLevel;

class CandyCarvingBot : public LevelBot {
  public:
    explicit CandyCarvingBot(const BotSettings& settings) : LevelBot(settings) {}
    void Tick(Level& level) override;

    // Where the bot's finger goes: the middle of the game area, clear of the game screen's buttons.
    static engine::Vector2 TouchPoint();
    // The spread (one standard deviation, seconds) of the tap's timing at a skill.
    static float TimingError(float skill) { return 0.02f + 0.5f * (1.f - skill); }

  private:
    static constexpr int PointerId = 0;
    enum Action { Hold = 1, Lift = 2 };

    void Carve(double now);
    void Break(double now);
    // The angle of a direction across the face of the bar (degrees, 0 straight up the middle).
    float BarAngle(const engine::Vector3& direction) const;
    // Where the middle of the safe cubes stands on the bar; and the red cube the arrow heads for.
    float SafeMiddle() const;
    bool RedAhead(float angle, float speed, float& out) const;

    CandyLevel* m_level = nullptr;
    bool m_holding = false;
    BotCheck m_pressTook{1.0, 1000};
    bool m_sawRed = false;
    // Breaking.
    bool m_hasLast = false;
    float m_lastAngle = 0;
    double m_lastTime = 0;
    float m_lastSpeed = 0;
    double m_lastCross = -1;
    double m_halfPeriod = 0;
    engine::Vector3 m_lastHand{0};
    double m_handStillSince = -1;
    float m_fullScale = 0;
    bool m_planned = false;
    double m_tapAt = 0;
    BotCheck m_tapTook{0.4, 1000};
};
