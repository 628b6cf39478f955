#pragma once
// Plays ddakji as a person would, from what is on screen: the crosshair's colour while it sweeps,
// the strength bar's fill against its band. It watches one sweep, then taps a reaction time after
// it sees the crosshair turn green again (a lapse now and then makes it late, into the red); it
// watches the bar rise to the top once, then times the strength tap to meet the middle of the band
// on the stroke it sees coming, with a timing error that grows as its skill falls. At skill 0 it
// taps as soon as it sees the crosshair red.

#include "engine/math/Math.h"
#include "gameflow/LevelBot.h"

class DdakjiLevel;

class DdakjiBot : public LevelBot {
  public:
    explicit DdakjiBot(const BotSettings& settings) : LevelBot(settings) {}
    void Tick(Level& level) override;

    // Where the bot taps: the middle of the game area, clear of the game screen's buttons.
    static engine::Vector2 TouchPoint();
    // The spread (one standard deviation, seconds) of the strength tap's timing at a skill.
    static float TimingError(float skill) { return 0.02f + 0.7f * (1.f - skill); }

  private:
    static constexpr int PointerId = 0;
    void Aim(double now);
    void Strength(double now);

    DdakjiLevel* m_level = nullptr;
    bool m_sawWanted = false;
    int m_onsets = 0;
    bool m_sawTop = false;
    bool m_planned = false;
    double m_tapAt = 0;
    bool m_barTapped = false;
    double m_barTapTime = 0;
    bool m_hasLastFill = false;
    float m_lastFill = 0;
    double m_lastTime = 0;
};
