#pragma once
// Plays tug of war as a person would, from the overlay alone: it taps the hint away to start, then
// watches the power bar's top against the window's two edges on screen. Below its aim (a little
// under the window's middle) it taps quickly, above it it stops; each change of mind comes a
// reaction time after it sees the bar cross, now and then late through a lapse. Its tapping speed
// and its lapses follow its skill. At skill 0 it starts the pull and never taps again.

#include "engine/core/ObjectHandle.h"
#include "engine/math/Math.h"
#include "gameflow/BotCheck.h"
#include "gameflow/LevelBot.h"

class UITugOfWar;

class TugOfWarBot : public LevelBot {
  public:
    explicit TugOfWarBot(const BotSettings& settings);
    void Tick(Level& level) override;

    // Where the bot taps: the game area between the teams, clear of the bar and the game screen.
    static engine::Vector2 TouchPoint();
    // Taps a second while it wants the bar to rise, at a skill.
    static float TapRate(float skill) { return 3.f + 5.f * skill; }
    // Where it aims inside the window, from its lower edge (0) to its upper (1).
    static constexpr float AimFraction = 0.45f;
    // How far its tapping speed on one level strays from TapRate, either way: some days a person
    // is quicker than others.
    static constexpr float FormSpread = 0.2f;

  private:
    enum Action { Start, Tapping, Resting };
    void StartPull(double now);
    void Pull(const UITugOfWar& ui, double now);

    // Handles: a level played again may be made where the last one stood.
    engine::ObjectHandle<UITugOfWar> m_ui;
    engine::ObjectHandle<Level> m_level;
    BotCheck m_startCheck{1.0, 5};
    bool m_tapping = false;
    int m_planned = -1;
    double m_nextTap = 0;
    float m_rate = 1;
};
