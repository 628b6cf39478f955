#pragma once
// Plays spin lock as a person would (--autoplay). It presses START when it sees the start panel.
// Once the camera has settled on a lock and the note shows its symbols, it compares the note's
// symbols, left to right, with the symbols the wheels on screen show at their front, and swipes the
// first wheel that differs the shorter way round (down brings the symbol above to the front). It
// acts a reaction time after it sees a wheel stop, from its own generator; at a lower skill it now
// and then swipes the wrong way, and at skill 0 always when one way is shorter, so that it never
// gets a wheel onto its symbol. A swipe that does not set the wheel turning is made again.

#include <vector>

#include "engine/math/Math.h"
#include "gameflow/LevelBot.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Transform;
}  // namespace engine
class SpinLockGame;

class SpinLockBot : public LevelBot {
  public:
    static constexpr int PointerId = 0;
    // Seconds to read the start panel, or to compare a wheel with the note and swipe it; now and
    // then, more at a lower skill, attention wanders for a while.
    static constexpr ReactionTimes Looking{0.55f, 1.25f, 2.f, 0.8f, 2.5f};
    // Wrong-way swipes per swipe at skill s: (1 - s) * WrongScale, all of them at skill 0.
    static constexpr float WrongScale = 1.f;
    // Seconds after a swipe within which the wheel should start turning.
    static constexpr float TurnCheckDura = 0.8f;

    explicit SpinLockBot(const BotSettings& settings) : LevelBot(settings, Looking) {}
    void Tick(Level& level) override;

    // What the wheel shows at its front: the value of the symbol nearest the camera, -1 for none.
    static int FrontSymbol(const engine::Transform& wheel, const engine::Camera& camera);
    // The value a symbol object's name spells, -1 for none.
    static int SymbolValue(const engine::GameObject& symbol);

  private:
    enum Action { PressStart, SwipeWheel };
    struct Seen {
        engine::GameObject* wheel = nullptr;
        engine::Vector2 at{0};
        int shows = -1;
        int wanted = -1;
    };
    bool Find(Level& level);
    // The note's symbols and the current lock's wheels, paired left to right; false when the view
    // is not settled (camera or a wheel moving, no note shown).
    bool Look(const engine::Camera& camera, std::vector<Seen>& out);
    bool StillSince(const engine::Camera& camera);

    const Level* m_level = nullptr;
    SpinLockGame* m_game = nullptr;
    engine::Button* m_start = nullptr;
    double m_startTapped = -1;
    // The last view: camera position and the wheels' rotations, to tell when everything is still.
    engine::Vector3 m_lastCamera{0};
    std::vector<engine::Quaternion> m_lastWheels;
    // The wheel last swiped, until it has turned (or plainly did not).
    engine::GameObject* m_swiped = nullptr;
    double m_swipedAt = 0;
    bool m_sawTurn = false;
    struct Mark {
        float x;
        int value;
    };
    std::vector<Seen> m_seen;
    std::vector<Mark> m_marks;
};
