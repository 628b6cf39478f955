/*
 * Plays by following the hidden objects across the screen. Watch measures each curtain's motion,
 * notes once what lies under the raised row, and then lets FollowPasses confuse two of those
 * beliefs now and then as curtains cross. Tick keeps the order: the start screen, the watching,
 * the check on the last tap, and a pick through Choose once the row is shut and still. The seen
 * value of a watched curtain is what the bot believes, which may differ from what is there.
 */
#include "minigames/arcade/guessthebox/GuessTheBoxBot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/EventTrigger.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "gameflow/Level.h"
#include "minigames/arcade/guessthebox/Curtain.h"
#include "minigames/arcade/guessthebox/CurtainParents.h"
#include "minigames/arcade/guessthebox/GuessTheBoxLevel.h"
#include "minigames/arcade/guessthebox/UIGuessTheBox.h"

static const LevelBotRegistration s_guessTheBoxBot("GuessTheBox", [](const BotSettings& s) {
    return std::make_unique<GuessTheBoxBot>(s);
});

namespace {

// Key parts are gold: a player learns it from the key display and the first showing.
bool IsGold(const engine::Color& c) {
    // Green is bounded on both sides: (1, 0.75, 0.2) passes, while a pure yellow (1, 1, 0) does
    // not.
    return c.r > 0.8f && c.g > 0.6f && c.g < 0.9f && c.b < 0.4f;
}

// Where a finger taps a curtain: the middle of its cloth.
constexpr float TapHeight = 0.75f;

}  // namespace

float GuessTheBoxBot::LoseTrackChance(float speed) const {
    // Watching the doll alone, nobody loses it.
    if (Settings().skill <= 0) return 0;
    // The chance grows with the square of the speed. At skill 0.5 and RefSpeed it is half of
    // LoseTrackScale, at twice RefSpeed four times that, unless MaxLoseTrack caps it; at skill 1
    // it is zero.
    float ratio = speed / RefSpeed;
    return std::clamp(LoseTrackScale * (1.f - Settings().skill) * ratio * ratio, 0.f, MaxLoseTrack);
}

// A missing or inactive object reads as Empty, as does one without a renderer; whatever shows a
// colour other than gold is taken for the doll.
GuessTheBoxBot::Seen GuessTheBoxBot::LookUnder(const Curtain& curtain) {
    const engine::Transform* object = curtain.ObjectParent ? curtain.ObjectParent->GetTransform().GetChild(0) : nullptr;
    if (!object || !object->GetGameObject().ActiveInHierarchy()) return Seen::Empty;
    const auto* part = object->GetGameObject().GetComponentInChildren<engine::Renderer>(false);
    if (!part) return Seen::Empty;
    return IsGold(part->GetColor()) ? Seen::KeyPart : Seen::Doll;
}

bool GuessTheBoxBot::Find(Level& level) {
    if (m_level == &level) return m_game != nullptr;
    // Another level wipes all that was remembered, including a tap still being watched, because
    // m_tapped is an index into the old list.
    m_level = &level;
    m_game = dynamic_cast<GuessTheBoxLevel*>(&level);
    m_watched.clear();
    m_leftOf = {};
    m_showingSeen = false;
    m_sawShuffle = false;
    m_tapped = -1;
    m_open.Reset();
    m_startTap.Reset();
    Reaction().Cancel();
    // A level without a row still counts as found; m_watched stays empty, RowStill stays false,
    // and no curtain is picked.
    if (!m_game || !m_game->curtainParents) return m_game != nullptr;
    for (const Curtain* c : m_game->curtainParents->GetGameObject().GetComponentsInChildren<Curtain>(false)) {
        // The indices of this list also address the m_leftOf table, hence the limit.
        if (m_watched.size() == MaxCurtains) break;
        m_watched.push_back(Watched{c, c->GetTransform().Find("Cloth")});
    }
    m_scratch.reserve(m_watched.size());
    return true;
}

float GuessTheBoxBot::Raised(const Watched& w) const {
    return w.cloth ? w.cloth->LocalPosition().y : 0.f;
}

bool GuessTheBoxBot::AnyRaised() const {
    for (const Watched& w : m_watched)
        if (Raised(w) > ShutHeight) return true;
    return false;
}

bool GuessTheBoxBot::RowStill() const {
    // Each curtain needs its own unbroken run of still frames, and a single one off screen holds
    // up the pick.
    for (const Watched& w : m_watched)
        if (!w.onScreen || w.stillFrames < StillFrames) return false;
    return !m_watched.empty();
}

void GuessTheBoxBot::Watch() {
    engine::Camera* camera = engine::Camera::Main();
    // The floor keeps the division by dt finite in a frame where no time passes.
    float dt = std::max(engine::Time::DeltaTime(), 1e-4f);
    float height = float(std::max(engine::Screen::Height(), 1));
    bool moved = false;
    for (Watched& w : m_watched) {
        engine::Vector2 at;
        engine::Vector3 world = w.curtain->GetTransform().Position() + engine::Vector3(0, TapHeight, 0);
        bool onScreen = camera && BotFinger::ScreenPoint(*camera, world, at);
        // A step needs two on-screen frames in a row; after a gap the stored point is old and
        // would look like a leap.
        if (onScreen && w.onScreen) {
            engine::Vector2 step = at - w.screen;
            // Speed is in screen heights per second, which makes it independent of resolution: 54
            // pixels in 0.02 s on a screen 1080 high give 54 / (1080 * 0.02) = 2.5.
            w.velocity = step / (height * dt);
            bool still = glm::length(step) < 0.5f;
            w.stillFrames = still ? w.stillFrames + 1 : 0;
            moved = moved || !still;
        } else {
            w.velocity = engine::Vector2(0);
            w.stillFrames = 0;
        }
        w.onScreen = onScreen;
        if (onScreen) w.screen = at;
    }
    // The showing: every curtain up, each object in plain sight.
    if (!m_showingSeen && !m_watched.empty()) {
        bool allUp = true;
        for (const Watched& w : m_watched) allUp = allUp && Raised(w) >= RaisedHeight;
        if (allUp) {
            for (Watched& w : m_watched) w.seen = LookUnder(*w.curtain);
            m_showingSeen = true;
            m_sawShuffle = false;
            NotePlaces();
        }
        return;
    }
    // Motion with a cloth up does not count as a shuffle, so the pick waits for movement of the
    // shut row.
    if (moved && !AnyRaised()) m_sawShuffle = true;
    if (moved) FollowPasses();
}

void GuessTheBoxBot::NotePlaces() {
    // Only pairs with i < j are filled, the same half that FollowPasses reads; this is the order
    // that later crossings are measured against.
    for (size_t i = 0; i < m_watched.size(); ++i)
        for (size_t j = i + 1; j < m_watched.size(); ++j)
            m_leftOf[i][j] = m_watched[i].screen.x < m_watched[j].screen.x;
}

void GuessTheBoxBot::FollowPasses() {
    // Two curtains pass each other where their order across the screen turns over.
    for (size_t i = 0; i < m_watched.size(); ++i)
        for (size_t j = i + 1; j < m_watched.size(); ++j) {
            Watched& a = m_watched[i];
            Watched& b = m_watched[j];
            bool left = a.screen.x < b.screen.x;
            if (left == m_leftOf[i][j]) continue;
            m_leftOf[i][j] = left;
            float speed = glm::length(a.velocity - b.velocity);
            // Beliefs stay with their curtain by index, so a swap is the mistake: if a KeyPart and
            // an Empty cross and the bot loses track, each belief ends up on the wrong curtain.
            // Equal beliefs have nothing to confuse and use no random draw.
            if (a.seen != b.seen && Random().Range(0.f, 1.f) < LoseTrackChance(speed)) std::swap(a.seen, b.seen);
        }
}

int GuessTheBoxBot::Choose() {
    // Draws evenly among the on-screen curtains that pass the test, or gives -1 if none does, so
    // the calls below fall from the preferred target to the last resort.
    auto pick = [this](auto&& test) {
        m_scratch.clear();
        for (size_t i = 0; i < m_watched.size(); ++i)
            if (m_watched[i].onScreen && test(m_watched[i].seen)) m_scratch.push_back(int(i));
        if (m_scratch.empty()) return -1;
        return m_scratch[size_t(Random().Range(0, int(m_scratch.size())))];
    };
    // At skill 0 the doll is the target, not a key part; if no visible curtain is taken for it,
    // the ordinary choice applies.
    if (Settings().skill <= 0) {
        int doll = pick([](Seen s) { return s == Seen::Doll; });
        if (doll >= 0) return doll;
    }
    int target = pick([](Seen s) { return s == Seen::KeyPart; });
    // It must have mixed a key part up with an empty curtain: one it does not take for the doll.
    if (target < 0) target = pick([](Seen s) { return s != Seen::Doll; });
    if (target < 0) target = pick([](Seen) { return true; });
    return target;
}

void GuessTheBoxBot::Tick(Level& level) {
    if (!Find(level) || !m_game || m_game->IsComplete()) return;
    double now = engine::Time::GetTime();
    engine::GameObject* start = m_game->UI ? m_game->UI->StartScreen : nullptr;
    if (start && start->ActiveInHierarchy()) {
        // A press still within its time is left to take effect; an overdue one falls through and
        // is planned again.
        if (m_startTap.Watching() && !m_startTap.Overdue(now)) return;
        if (!Reaction().Planned()) Reaction().Plan(PressStart, now);
        auto* surface = start->GetComponentInChildren<engine::EventTrigger>(false);
        if (Reaction().Due(now) && surface && Finger(PointerId).TapWidget(*surface)) m_startTap.Acted(now);
        return;
    }
    // The start screen is gone, so the press worked; a plan left over from it must not be taken
    // for a curtain pick.
    if (m_startTap.Watching()) {
        m_startTap.Worked();
        Reaction().Cancel();
    }
    Watch();
    if (m_open.Watching()) {
        Watched& tapped = m_watched[size_t(m_tapped)];
        if (Raised(tapped) >= RaisedHeight) {
            // What came out is gone (a part flies to the key) or was never there: empty from now on.
            if (LookUnder(*tapped.curtain) != Seen::Doll) tapped.seen = Seen::Empty;
            m_open.Worked();
            // The next pick has to wait for a new shuffle.
            m_sawShuffle = false;
        } else if (m_open.Overdue(now) && Raised(tapped) <= ShutHeight) {
            // Reached only with the cloth still down; one partly raised is on its way up, and the
            // bot keeps waiting for it.
            m_open.Reset();  // the tap did not take: choose again
        } else {
            return;
        }
    }
    if (!m_showingSeen || !m_sawShuffle || AnyRaised() || !RowStill()) {
        // Any disturbance throws the plan away, so the thinking time starts afresh when the row
        // comes to rest.
        Reaction().Cancel();
        return;
    }
    if (!Reaction().Planned()) Reaction().Plan(PickCurtain, now, true);
    if (!Reaction().Due(now)) return;
    int target = Choose();
    if (target < 0) return;
    // Watch refreshed this point earlier in the same Tick, and the row has been still since, so it
    // lies on the chosen curtain.
    Finger(PointerId).Tap(m_watched[size_t(target)].screen);
    m_tapped = target;
    m_open.Acted(now);
}
