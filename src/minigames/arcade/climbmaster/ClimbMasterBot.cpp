#include "minigames/arcade/climbmaster/ClimbMasterBot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "gameflow/Level.h"
#include "minigames/arcade/climbmaster/ClimbMasterLevel.h"
#include "minigames/arcade/climbmaster/ClimbPeople.h"
#include "minigames/arcade/climbmaster/UIClimbMaster.h"

static const LevelBotRegistration s_climbMasterBot("ClimbMaster", [](const BotSettings& s) {
    return std::make_unique<ClimbMasterBot>(s);
});

namespace {
// How long a hold the bot considers, and how far ahead it looks for a stab, in frames.
constexpr int MaxHoldFrames = 90;
constexpr int MaxWaitFrames = 240;
constexpr int MaxStabFrames = 600;
// Frames after a tap by which the spear should be seen sliding in.
constexpr int TapCheckFrames = 3;
}  // namespace

// Looking up the wall and judging the distance takes a moment.
ClimbMasterBot::ClimbMasterBot(const BotSettings& settings)
    : LevelBot(settings, ReactionTimes{0.3f, 0.7f, 0.5f, 0.4f, 1.0f}) {}

engine::Vector2 ClimbMasterBot::TouchPoint() {
    return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.3f};
}

float ClimbMasterBot::Gaussian() {
    // Box-Muller on the bot's own generator; the first uniform kept off 0 for the logarithm.
    float u = std::max(Random().Value(), 1e-6f);
    float w = Random().Value();
    return std::sqrt(-2.f * std::log(u)) * std::cos(6.2831853f * w);
}

namespace {
struct Tuning {
    float g, minFall, in, out, outDist;
};
Tuning TuningOf(const ClimbMasterLevel& level) {
    return {level.Gravity, level.MinFallSpeed, level.SpearMoveInSpeed, level.SpearMoveOutSpeed,
            level.SpearMoveOutDist};
}
float NextSpeed(const Tuning& t, float v, float dt) {
    v += t.g * dt;
    if (v < 0 && v > t.minFall) v = t.minFall;
    return v;
}
// One frame in the air with the spear sliding out.
ClimbMasterBot::Flight FreeStep(const Tuning& t, ClimbMasterBot::Flight f, float dt) {
    f.y += f.v * dt;
    f.v = NextSpeed(t, f.v, dt);
    f.out = engine::Mathf::MoveTowards(f.out, t.outDist, t.out * dt);
    return f;
}
}  // namespace

bool ClimbMasterBot::Predict(const ClimbMasterLevel& level, Flight f, int wait, float dt, Arrival& a) const {
    Tuning t = TuningOf(level);
    float top = f.y;
    for (int i = 0; i < wait; ++i) {
        f = FreeStep(t, f, dt);
        top = std::max(top, f.y);
    }
    for (int n = 1; n <= MaxStabFrames; ++n) {
        // The game aims before it moves the grip in the frame the spear arrives.
        float rayY = f.y;
        f.y += f.v * dt;
        f.v = NextSpeed(t, f.v, dt);
        f.out = engine::Mathf::MoveTowards(f.out, 0.f, t.in * dt);
        top = std::max(top, f.y);
        if (std::fabs(f.out) < 0.0001f) {
            a = {rayY, f.y, top, n};
            return true;
        }
    }
    return false;
}

void ClimbMasterBot::SeeStones(float x) {
    m_stones.clear();
    for (const engine::Renderer* r :
         m_level->GetGameObject().GetComponentsInChildren<engine::Renderer>(false)) {
        const engine::GameObject& go = r->GetGameObject();
        if (!(m_level->StoneMask & (1u << go.GetLayer())) || !r->IsVisible()) continue;
        const engine::Transform& tr = go.GetTransform();
        engine::Vector3 half = r->Size * tr.LossyScale() * 0.5f;
        engine::Vector3 c = tr.Position();
        if (std::fabs(x - c.x) <= std::fabs(half.x))
            m_stones.push_back({c.y - std::fabs(half.y), c.y + std::fabs(half.y)});
    }
}

bool ClimbMasterBot::InStone(float y, float margin) const {
    for (const Span& s : m_stones)
        if (y >= s.lo - margin && y <= s.hi + margin) return true;
    return false;
}

int ClimbMasterBot::ChooseStab(const Flight& start, float dt, float& holdY, bool& robust) const {
    const ClimbMasterLevel& level = *m_level;
    Tuning t = TuningOf(level);
    bool wrong = Settings().skill <= 0;
    float finishY = level.FinishLine ? level.FinishLine->GetTransform().Position().y + level.FinishCheckOffset
                                     : std::numeric_limits<float>::max();
    float water = level.FailY - m_hang;
    // Heights where the stab lands for each wait, and whether they are clear.
    std::array<Arrival, MaxWaitFrames> arrivals;
    std::array<signed char, MaxWaitFrames> ok{};
    Flight f = start;
    int count = 0;
    for (int k = 0; k < MaxWaitFrames; ++k) {
        if (f.y > finishY && !wrong) return -2;  // the finish takes over: no tap needed
        if (f.y < water) break;
        Arrival a;
        // At skill 0 it never lets the flight carry it over the finish line.
        if (Predict(level, f, 0, dt, a) && a.holdY > water + 0.2f && (!wrong || a.topY < finishY - 0.1f)) {
            arrivals[size_t(k)] = a;
            ok[size_t(k)] = wrong ? InStone(a.rayY, -0.05f) : !InStone(a.rayY, StoneMargin);
        }
        count = k + 1;
        f = FreeStep(t, f, dt);
    }
    int best = -1, fallback = -1;
    for (int k = 0; k < count; ++k) {
        if (!ok[size_t(k)]) continue;
        if (fallback < 0 || arrivals[size_t(k)].holdY > arrivals[size_t(fallback)].holdY) fallback = k;
        bool steady = true;
        for (int j = std::max(0, k - TimingSlack); j <= std::min(count - 1, k + TimingSlack); ++j)
            steady = steady && ok[size_t(j)];
        if (steady && (best < 0 || arrivals[size_t(k)].holdY > arrivals[size_t(best)].holdY)) best = k;
    }
    robust = best >= 0;
    if (best < 0) best = fallback;
    if (best >= 0) holdY = arrivals[size_t(best)].holdY;
    return best;
}

void ClimbMasterBot::Tick(Level& level) {
    if (m_level != &level) {
        m_level = level.GetGameObject().GetComponent<ClimbMasterLevel>();
        m_seen = false;
    }
    if (!m_level || !m_level->Pivot || !m_level->Spear) return;
    double now = engine::Time::GetTime();
    float dt = engine::Time::DeltaTime();
    if (dt <= 0) return;
    float y = m_level->Pivot->GetTransform().Position().y;
    float spearY = m_level->Spear->GetTransform().LocalPosition().y;
    if (!m_seen) {
        // The spear stands at rest and the climber hangs under it before the first press.
        m_seen = true;
        m_restY = spearY;
        m_hang = m_level->People ? m_level->People->GetTransform().Position().y - y : 0.f;
        m_lastY = y;
        m_lastOut = 0;
        return;
    }
    float out = spearY - m_restY;
    bool moving = y != m_lastY;
    bool stabbing = out < m_lastOut - 1e-6f;
    m_usedSpeed = (y - m_lastY) / dt;
    m_lastY = y;
    m_lastOut = out;
    if (Finger(PointerId).Busy()) return;
    // The spear driven deeper than ever at the finish: nothing more to do.
    if (out < -1e-3f) return;
    if (m_awaitLaunch) {
        if (!moving && now - m_holdEnd < 0.5) return;
        m_awaitLaunch = false;
    }
    if (!moving && std::fabs(out) <= 1e-4f) {
        Hanging(now, dt);
        return;
    }
    if (stabbing) {
        m_tapPlanned = false;
        return;
    }
    Flying(now, dt);
}

void ClimbMasterBot::Hanging(double now, float dt) {
    m_tapPlanned = false;
    if (!Reaction().Planned()) {
        Reaction().Plan(Charge, now, true);
        return;
    }
    if (!Reaction().Due(now)) return;
    const ClimbMasterLevel& level = *m_level;
    Tuning t = TuningOf(level);
    engine::Vector3 grip = level.Pivot->GetTransform().Position();
    SeeStones(grip.x);
    // Each hold, frame by frame, flings the climber at a speed; the best is the one whose stab
    // holds highest clear of the stones, or any that carries it over the finish line.
    int bestHold = 1;
    float bestScore = -1e9f;
    float charge = 0;
    for (int h = 1; h <= MaxHoldFrames; ++h) {
        if (charge < level.ChargeShakeFill - ClimbMasterLevel::ChargeEpsilon)
            charge = engine::Mathf::MoveTowards(charge, 1.f, level.ChargeSpeed * dt);
        float c = charge >= level.ChargeShakeFill - ClimbMasterLevel::ChargeEpsilon ? 1.f : charge;
        float v = level.MinClimbSpeed + (level.MaxClimbSpeed - level.MinClimbSpeed) * c;
        Flight f{grip.y + v * dt, NextSpeed(t, v, dt),
                 engine::Mathf::MoveTowards(0.f, t.outDist, t.out * dt)};
        float holdY = 0;
        bool robust = false;
        int k = ChooseStab(f, dt, holdY, robust);
        float score = k == -2 ? 1e6f : (k >= 0 ? holdY + (robust ? 100.f : 0.f) : -1e8f);
        if (score > bestScore) {
            bestScore = score;
            bestHold = h;
        }
        if (c >= 1) break;
    }
    double seconds = (bestHold - 0.5) * dt + Gaussian() * HoldError(Settings().skill);
    seconds = std::max(seconds, 0.5 * dt);
    Finger(PointerId).Hold(TouchPoint(), seconds, now);
    m_holdEnd = now + seconds;
    m_awaitLaunch = true;
}

void ClimbMasterBot::Flying(double now, float dt) {
    // While the warning frame flashes the spear will not go in: a person waits for it.
    if (m_level->UI && m_level->UI->WarnOpacity() > 0.01f) {
        m_tapPlanned = false;
        return;
    }
    if (m_tapPlanned) {
        if (now < m_tapAt) return;
        Finger(PointerId).Tap(TouchPoint());
        m_tapPlanned = false;
        m_tappedAt = now;
        return;
    }
    // A tap the game did not take (the spear never slid in) is made again once it is clear.
    if (now - m_tappedAt < TapCheckFrames * dt) return;
    SeeStones(m_level->Pivot->GetTransform().Position().x);
    Flight f{m_lastY, NextSpeed(TuningOf(*m_level), m_usedSpeed, dt), m_lastOut};
    float holdY = 0;
    bool robust = false;
    int k = ChooseStab(f, dt, holdY, robust);
    if (k == -2) return;
    k = std::max(k, 0);
    m_tapAt = now + (k - 0.5) * dt + Gaussian() * TapError(Settings().skill);
    m_tapPlanned = true;
    if (now >= m_tapAt) Flying(now, dt);
}
