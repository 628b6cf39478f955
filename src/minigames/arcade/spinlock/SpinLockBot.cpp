/*
 * Solves the lock by sight: it pairs the symbols on the note with the wheels from left to right,
 * finds the first wheel whose front symbol differs, and swipes it. Look gathers that picture into
 * m_seen, and Reaction delays the swipe. After a swipe, m_swiped blocks the next one until the
 * wheel has turned and come to rest, or no turn was seen in time. Nothing is read while the
 * camera, the paper or a wheel is still moving.
 */
#include "minigames/arcade/spinlock/SpinLockBot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "gameflow/Level.h"
#include "minigames/arcade/spinlock/SpinLockGame.h"

static const LevelBotRegistration s_spinLockBot("SpinLock", [](const BotSettings& s) {
    return std::make_unique<SpinLockBot>(s);
});

namespace {

// A person waits for the view to settle: a move smaller than this is none.
constexpr float StillEpsilon = 1e-4f;
// Seconds before a start tap that brought nothing is made again.
constexpr double StartRetryDura = 1.0;

}  // namespace

int SpinLockBot::SymbolValue(const engine::GameObject& symbol) {
    return SpinLockGame::NameNumber(symbol, SpinLockGame::Values);
}

// Symbols sit two levels down, under the wheel's faces, and the active one nearest the camera is
// taken as the front. Returns -1 when there is none; a negative best also marks that no candidate
// has been found yet.
int SpinLockBot::FrontSymbol(const engine::Transform& wheel, const engine::Camera& camera) {
    const engine::Vector3 eye = camera.GetTransform().Position();
    int best = -1;
    float bestDistance = 0;
    for (const engine::Transform* face : wheel.Children())
        for (const engine::Transform* symbol : face->Children()) {
            int value = SymbolValue(symbol->GetGameObject());
            if (value < 0 || !symbol->GetGameObject().ActiveInHierarchy()) continue;
            float distance = glm::length(symbol->Position() - eye);
            if (best < 0 || distance < bestDistance) {
                best = value;
                bestDistance = distance;
            }
        }
    return best;
}

bool SpinLockBot::Find(Level& level) {
    if (m_level == &level) return m_game != nullptr;
    m_level = &level;
    m_game = dynamic_cast<SpinLockGame*>(&level);
    m_start =
        m_game && m_game->startUI ? m_game->startUI->GetComponentInChildren<engine::Button>(true) : nullptr;
    // The swiped wheel belongs to the level before, so it must be forgotten with it. A negative
    // m_startTapped means that no tap has been made yet.
    m_swiped = nullptr;
    m_startTapped = -1;
    m_lastWheels.clear();
    return m_game != nullptr;
}

// Compares with the values stored by the call before, so it has to run every frame to tell
// movement from rest. It goes through all the wheels even after finding one that moved, to keep
// each stored rotation fresh.
bool SpinLockBot::StillSince(const engine::Camera& camera) {
    bool still = true;
    engine::Vector3 eye = camera.GetTransform().Position();
    // Adding the paper's own position lets one comparison notice a move of the camera or of the
    // paper.
    if (m_game->paper) eye += m_game->paper->GetTransform().LocalPosition();
    if (glm::length(eye - m_lastCamera) > StillEpsilon) still = false;
    m_lastCamera = eye;
    m_lastWheels.resize(m_game->numb.size(), engine::Quaternion(1, 0, 0, 0));
    for (size_t i = 0; i < m_game->numb.size(); ++i) {
        if (!m_game->numb[i]) continue;
        engine::Quaternion q = m_game->numb[i]->GetTransform().LocalRotation();
        // The dot product of two unit quaternions is the cosine of half the angle between them,
        // and its sign is dropped because q and -q are the same rotation. With 1e-4 a turn of more
        // than about 1.6 degrees between calls counts as movement.
        if (std::abs(glm::dot(q, m_lastWheels[i])) < 1.f - StillEpsilon) still = false;
        m_lastWheels[i] = q;
    }
    return still;
}

bool SpinLockBot::Look(const engine::Camera& camera, std::vector<Seen>& out) {
    out.clear();
    if (!m_game->paper || !m_game->paper->ActiveInHierarchy() || !m_game->symbols) return false;
    // The note's symbols, left to right as the camera shows them.
    m_marks.clear();
    for (const engine::Transform* symbol : m_game->symbols->GetTransform().Children()) {
        int value = SymbolValue(symbol->GetGameObject());
        engine::Vector2 at{0};
        if (value < 0 || !symbol->GetGameObject().ActiveInHierarchy() ||
            !BotFinger::ScreenPoint(camera, symbol->Position(), at))
            continue;
        m_marks.push_back({at.x, value});
    }
    // The wheels on screen, left to right.
    for (engine::GameObject* wheel : m_game->numb) {
        Seen seen;
        if (!wheel || !BotFinger::ScreenPoint(camera, wheel->GetTransform().Position(), seen.at)) continue;
        seen.wheel = wheel;
        seen.shows = FrontSymbol(wheel->GetTransform(), camera);
        out.push_back(seen);
    }
    // Pairing goes by rank alone, so it needs exactly one mark for each wheel on screen; otherwise
    // the third mark might be matched with the wrong wheel. A false result can leave out partly
    // filled, without wanted values.
    if (m_marks.empty() || m_marks.size() != out.size()) return false;
    std::sort(m_marks.begin(), m_marks.end(), [](const Mark& a, const Mark& b) { return a.x < b.x; });
    std::sort(out.begin(), out.end(), [](const Seen& a, const Seen& b) { return a.at.x < b.at.x; });
    for (size_t i = 0; i < out.size(); ++i) out[i].wanted = m_marks[i].value;
    return true;
}

void SpinLockBot::Tick(Level& level) {
    if (!Find(level)) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    double now = engine::Time::GetTime();

    if (m_game->startUI && m_game->startUI->ActiveInHierarchy()) {
        if (!Reaction().Planned() && (m_startTapped < 0 || now - m_startTapped > StartRetryDura))
            Reaction().Plan(PressStart, now);
        // The time is noted only when the tap was accepted, so a refused one can be planned again
        // without the one-second pause.
        if (Reaction().Due(now) && m_start && Finger(PointerId).TapWidget(*m_start)) m_startTapped = now;
        return;
    }

    // Taken before the wait for a swiped wheel, since that wait depends on it.
    bool still = StillSince(*camera);
    if (m_swiped) {
        // Watch the swiped wheel turn and stop; a swipe that did not take is looked at again.
        if (!still)
            m_sawTurn = true;
        else if (m_sawTurn || now - m_swipedAt > TurnCheckDura)
            m_swiped = nullptr;
        return;
    }
    if (Finger(PointerId).Busy()) return;
    if (!still || !Look(*camera, m_seen)) {
        // Cancelling makes the reaction time start afresh once the view has settled.
        Reaction().Cancel();
        return;
    }
    auto differs =
        std::find_if(m_seen.begin(), m_seen.end(), [](const Seen& s) { return s.shows != s.wanted; });
    // A wheel whose front symbol cannot be read gives no direction to turn, so the bot waits.
    if (differs == m_seen.end() || differs->shows < 0) {
        Reaction().Cancel();
        return;
    }
    if (!Reaction().Planned()) Reaction().Plan(SwipeWheel, now, true);
    if (!Reaction().Due(now)) return;

    // A downward swipe brings the next value to the front.
    int ahead = (differs->wanted - differs->shows + SpinLockGame::Values) % SpinLockGame::Values;
    // Takes the shorter way round. If Values were 6, showing 5 and wanting 1 would give (1 - 5 +
    // 6) % 6 = 2, so down; wanting 3 would give 4, more than half, so up. Adding Values keeps the
    // remainder from going negative.
    bool down = ahead <= SpinLockGame::Values / 2;
    float wrong = std::clamp((1.f - Settings().skill) * WrongScale, 0.f, 1.f);
    // At the halfway point no mistake is drawn: with an even number of values both ways are
    // equally long.
    if (ahead != SpinLockGame::Values / 2 && Random().Range(0.f, 1.f) < wrong) down = !down;
    // Half the swipe's length, as it is centred on the wheel: 1000 pixels of height give 35 above
    // and 35 below.
    float half = engine::Screen::Height() * 0.035f;
    engine::Vector2 from = differs->at + engine::Vector2(0, down ? half : -half);
    engine::Vector2 to = differs->at + engine::Vector2(0, down ? -half : half);
    Finger(PointerId).Swipe(from, to, now);
    m_swiped = differs->wheel;
    m_swipedAt = now;
    m_sawTurn = false;
}
