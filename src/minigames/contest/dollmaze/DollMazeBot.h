#pragma once
// Plays the doll maze as a person would, from what is on screen. It remembers the walls it has seen
// and walks (dragging the joystick) the shortest route through them towards the finish once it has
// seen it, else up the maze; what it has not seen it takes for open floor. It watches every cone on
// screen (where it points, how fast it sweeps, where it turns back) and, when a cone would meet it
// on the next stretch of its walk, lets go and taps to become a plant; it walks on once that
// stretch is clear. Each change of mind comes a reaction time after what it saw, now and then with
// a lapse on top, more often at a lower skill. At skill 0 it walks straight into the first cone it
// sees.

#include <vector>

#include "engine/math/Math.h"
#include "gameflow/BotCheck.h"
#include "gameflow/LevelBot.h"
#include "minigames/contest/dollmaze/DollWatch.h"
#include "minigames/contest/dollmaze/MazeRoute.h"

class DollMazeLevel;
class MazePlayer;

class DollMazeBot : public LevelBot {
  public:
    // How far ahead, in seconds of walking, the bot looks for a cone on its way: walking, long
    // enough to hide in time after seeing one come; hidden, longer before it walks on, less by
    // Impatience for every second it has waited, down to MinLookahead.
    static constexpr float HideLookahead = 0.8f;
    static constexpr float MinLookahead = 0.55f;
    static constexpr float WalkLookahead = 1.1f;
    static constexpr float Impatience = 0.08f;

    explicit DollMazeBot(const BotSettings& settings);
    void Tick(Level& level) override;

    // Where the finger goes down for the joystick: low in the middle, clear of the screen's buttons.
    static engine::Vector2 JoystickCentre();

  private:
    // Stand is only the start, before the bot has looked at anything.
    enum Intent { Walk = 1, Stand = 2, Hide = 3 };
    static constexpr int PointerId = 0;

    void Start(DollMazeLevel& level);
    void LookAtWalls(const DollMazeLevel& level);
    void Plan(const engine::Vector2& at);
    Intent Judge(const engine::Vector2& at, bool plant, double now) const;
    // A cone will reach the character within `seconds` of walking its route from `at`.
    bool ConeMeetsWalk(const engine::Vector2& at, float seconds) const;
    bool ConeComing(const engine::Vector2& p, float from, float to) const;
    void Act(const engine::Vector2& at, bool plant, double now);
    void Steer(const engine::Vector2& at);

    const DollMazeLevel* m_level = nullptr;
    MazeRoute m_route;
    std::vector<char> m_wallSeen;
    std::vector<DollWatch> m_watches;
    bool m_finishSeen = false;
    engine::Vector2 m_finish{0};
    engine::Vector2 m_farEdge{0};
    double m_nextLook = 0;
    double m_nextPlan = 0;
    bool m_mapChanged = true;
    Intent m_doing = Stand;
    Intent m_planned = Stand;
    bool m_pressed = false;  // the joystick finger is down
    BotCheck m_tapped{0.3, 4};
    float m_speed = 3;
    float m_radius = 0.35f;
    engine::Vector2 m_progressAt{0};
    double m_progressTime = 0;
    double m_hiddenSince = 0;
};
