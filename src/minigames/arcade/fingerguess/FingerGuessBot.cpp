/*
 * On each Tick the bot looks at the start panel and the hands, lets Reaction() hold a planned
 * action until it is due, and looks again before it taps. Between a tap on a choice and the hands
 * leaving their idle state, m_waitingForThrow blocks a second plan, while m_tap times how long
 * that may take.
 */
#include "minigames/arcade/fingerguess/FingerGuessBot.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "gameflow/Level.h"
#include "minigames/arcade/fingerguess/FingerGuessGame.h"

static const LevelBotRegistration s_fingerGuessBot("FingerGuess", [](const BotSettings& s) {
    return std::make_unique<FingerGuessBot>(s);
});

bool FingerGuessBot::Find(Level& level) {
    // A failed lookup is remembered too, so the cast runs once per level rather than on each Tick.
    if (m_level == &level) return m_game != nullptr;
    m_level = &level;
    m_game = dynamic_cast<FingerGuessGame*>(&level);
    m_start =
        m_game && m_game->startUI ? m_game->startUI->GetComponentInChildren<engine::Button>(true) : nullptr;
    return m_game != nullptr;
}

// Both hands show the resting fist of a new throw: the player's turn.
bool FingerGuessBot::HandsAtRest() const {
    for (engine::Animator* hand : {m_game->playerAnim, m_game->enemyAnim})
        if (!hand || !hand->GetCurrentStateInfo().IsName("FingerIdle")) return false;
    return true;
}

void FingerGuessBot::Tick(Level& level) {
    if (!Find(level)) return;
    double now = engine::Time::GetTime();
    bool startShown = m_game->startUI && m_game->startUI->ActiveInHierarchy();
    // The panel is tested first because the hands may idle behind it, and that is not yet the
    // player's turn.
    bool atRest = !startShown && HandsAtRest();

    if (m_waitingForThrow) {
        if (!atRest) {
            m_waitingForThrow = false;  // the throw is under way
            m_tap.Worked();
        } else if (m_tap.Overdue(now)) {
            m_waitingForThrow = false;  // the tap did not take: look again and tap again
        }
    }
    if (!Reaction().Planned() && !m_waitingForThrow) {
        if (startShown && m_start)
            Reaction().Plan(PressStart, now);
        else if (atRest)
            Reaction().Plan(PickChoice, now);
    }

    std::optional<int> action = Reaction().Due(now);
    if (!action) return;
    if (*action == PressStart) {
        if (startShown && m_start) Finger(PointerId).TapWidget(*m_start);
        return;
    }
    // The hands may have moved since the pick was planned, so a stale one is dropped here.
    if (!atRest || m_game->selectUI.empty()) return;
    engine::Camera* camera = engine::Camera::Main();
    engine::GameObject* choice = m_game->selectUI[size_t(Random().Range(0, int(m_game->selectUI.size())))];
    if (!camera || !Finger(PointerId).TapObject(choice->GetTransform(), *camera)) return;
    // The wait starts only after a tap that landed; a miss leaves the bot free to plan again.
    m_tap.Acted(now);
    m_waitingForThrow = true;
}
