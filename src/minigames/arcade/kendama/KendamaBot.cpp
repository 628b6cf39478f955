#include "minigames/arcade/kendama/KendamaBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "minigames/arcade/kendama/KendamaBall.h"
#include "minigames/arcade/kendama/KendamaLevel.h"

static const LevelBotRegistration s_kendamaBot("Kendama", [](const BotSettings& s) {
    return std::make_unique<KendamaBot>(s);
});

namespace {
// How close (world units) the ball must pass the middle of a cup's mouth to drop in.
constexpr float CatchReach = 0.3f;
// A person plans the tap a moment ahead, not for the very next frame.
constexpr double PlanLead = 0.35;
// Watching the kendama this long without seeing it come round, the bot looks afresh.
constexpr double MaxWatch = 12;
// Once the kendama moves, the bot gives it this long to come out from the side and get into its
// swing before it looks for the rhythm, and half a second before it tries a first ball.
constexpr double SettleWatch = 1.5;
constexpr double FirstTryAfter = 0.5;
// The first ball goes at a moment picked at random within this long.
constexpr double FirstTryWithin = 1.5;
// A ball followed this long is given up on (stuck somewhere or gone).
constexpr double MaxFollow = 8;
// At skill 0 the bot taps this often.
constexpr double MashInterval = 0.12;
// Two poses of the kendama this close (summed over both cups, twice) count as the same.
constexpr float SamePose = 0.04f;
// The pose is compared with the one this long before, so that the swing's direction matters too.
constexpr double PoseSpan = 0.3;
}  // namespace

KendamaBot::KendamaBot(const BotSettings& settings) : LevelBot(settings) {
    m_history.resize(HistoryCap);
    m_path.reserve(PathCap);
    m_following.reserve(PathCap);
}

engine::Vector2 KendamaBot::TouchPoint() {
    return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f};
}

float KendamaBot::TimingNoise() {
    // Three uniforms summed: a bell, bounded at three spreads.
    float sum = Random().Value() + Random().Value() + Random().Value();
    return (sum - 1.5f) * 2.f;
}

void KendamaBot::Tick(Level& level) {
    const auto* kendama = level.GetGameObject().GetComponent<KendamaLevel>();
    if (!kendama || kendama->CorrectPosArray.size() < 2) return;
    double now = engine::Time::GetTime();
    Look(*kendama, now);
    FollowBall(*kendama, now);
    Decide(*kendama, now);
}

const KendamaBot::CupsSeen& KendamaBot::Seen(size_t back) const {
    return m_history[(m_historyHead + HistoryCap - 1 - back) % HistoryCap];
}

static float PoseDistance(const engine::Vector3& a1, const engine::Vector3& b1, const engine::Vector3& a2,
                          const engine::Vector3& b2) {
    return glm::length(a1 - a2) + glm::length(b1 - b2);
}

void KendamaBot::Look(const KendamaLevel& level, double now) {
    const engine::GameObject* cupA = level.CorrectPosArray[0];
    const engine::GameObject* cupB = level.CorrectPosArray[1];
    if (!cupA || !cupB) return;
    const engine::Transform* a = &cupA->GetTransform();
    const engine::Transform* b = &cupB->GetTransform();
    if (m_historyCount > 0 && Seen(0).time >= now) return;
    engine::Vector3 posA = a->TransformPoint(engine::Vector3(0, 0.25f, 0));
    engine::Vector3 posB = b->TransformPoint(engine::Vector3(0, 0.25f, 0));
    if (m_firstSeen < 0) m_firstSeen = now;
    // The rhythm is looked for once the kendama has been swinging for a moment; while it stands
    // still, or when no rhythm shows for long, the watching starts afresh.
    bool moving = PoseDistance(posA, posB, m_lastA, m_lastB) > 1e-4f;
    m_lastA = posA;
    m_lastB = posB;
    if (!moving || (m_period == 0 && m_historyCount > 0 && now - m_history[0].time > MaxWatch)) {
        m_movingSince = moving ? now : -1;
        if (m_period == 0) m_historyHead = m_historyCount = 0;
        return;
    }
    if (m_movingSince < 0) m_movingSince = now;
    if (m_period == 0 && now - m_movingSince < SettleWatch) return;
    CupsSeen& seen = m_history[m_historyHead];
    seen.time = now;
    // The middle of each cup's mouth, a little above the cup's centre.
    seen.a = posA;
    seen.b = posB;
    m_historyHead = (m_historyHead + 1) % HistoryCap;
    m_historyCount = std::min(m_historyCount + 1, HistoryCap);
    if (m_period == 0) FindPeriod();
}

void KendamaBot::FindPeriod() {
    // The rhythm: the time after which the kendama is back where it was first seen, moving the same way.
    if (m_historyCount >= HistoryCap) return;
    const CupsSeen& first = m_history[0];
    size_t spanFrames = 0;
    while (spanFrames + 1 < m_historyCount && m_history[spanFrames].time - first.time < PoseSpan)
        ++spanFrames;
    const CupsSeen& firstLater = m_history[spanFrames];
    // The latest three samples: the middle one is judged, a local best among its neighbours.
    if (m_historyCount < spanFrames + 3) return;
    auto distanceAt = [&](size_t back) {
        const CupsSeen& now = Seen(back);
        const CupsSeen& before = Seen(back + spanFrames);
        return PoseDistance(before.a, before.b, first.a, first.b) +
               PoseDistance(now.a, now.b, firstLater.a, firstLater.b);
    };
    const CupsSeen& middle = Seen(1);
    if (middle.time - first.time < 1.0 + PoseSpan) return;
    float d = distanceAt(1);
    if (d < SamePose && d <= distanceAt(0) && d <= distanceAt(2))
        m_period = Seen(1 + spanFrames).time - first.time;
}

bool KendamaBot::CupsAt(double time, CupsSeen& out) const {
    if (m_historyCount == 0 || m_period <= 0) return false;
    double latest = Seen(0).time;
    if (time > latest) time -= std::ceil((time - latest) / m_period) * m_period;
    // Samples are in time order: search the ring as a sorted list.
    size_t lo = 0, hi = m_historyCount - 1;  // back indices: 0 latest
    if (time < Seen(hi).time) return false;
    while (hi - lo > 1) {
        size_t mid = (lo + hi) / 2;
        if (Seen(mid).time >= time)
            lo = mid;
        else
            hi = mid;
    }
    const CupsSeen& later = Seen(lo);
    const CupsSeen& earlier = Seen(hi);
    double span = later.time - earlier.time;
    float f = span > 0 ? float((time - earlier.time) / span) : 0.f;
    out.time = time;
    out.a = glm::mix(earlier.a, later.a, f);
    out.b = glm::mix(earlier.b, later.b, f);
    return true;
}

const KendamaBall* KendamaBot::LowestInPipe(const KendamaLevel& level) const {
    if (!level.PipeDoor) return nullptr;
    engine::Vector3 door = level.PipeDoor->GetTransform().Position();
    const KendamaBall* lowest = nullptr;
    for (const KendamaBall* ball : level.Balls()) {
        if (!ball->GetGameObject().ActiveInHierarchy()) continue;
        engine::Vector3 p = ball->GetTransform().Position();
        bool inPipe = std::fabs(p.x - door.x) < 0.6f && p.y > door.y;
        if (inPipe && (!lowest || p.y < lowest->GetTransform().Position().y)) lowest = ball;
    }
    return lowest;
}

void KendamaBot::FollowBall(const KendamaLevel& level, double now) {
    if (!m_followedBall) return;
    const KendamaBall* ball = nullptr;
    for (const KendamaBall* b : level.Balls())
        if (b == m_followedBall) ball = b;
    double after = now - m_tapTime;
    if (!ball || after > MaxFollow) {
        m_followedBall = nullptr;
        return;
    }
    engine::Vector3 p = ball->GetTransform().Position();
    if (m_following.size() < PathCap) m_following.push_back({after, p});
    // Out of sight below the kendama: the whole path has been seen.
    float lowest = std::min(m_lastA.y, m_lastB.y) - 2.5f;
    if (p.y < lowest) {
        m_path = m_following;
        m_followedBall = nullptr;
    }
}

double KendamaBot::MissAt(double tap, float low, float high) const {
    // How near the remembered path comes to the middle of the cup on top, for a tap at that time.
    double miss = std::numeric_limits<double>::max();
    for (const PathPoint& point : m_path) {
        if (point.at.y < low - 0.5f || point.at.y > high + 0.5f) continue;
        CupsSeen cups;
        if (!CupsAt(tap + point.after, cups)) continue;
        const engine::Vector3& top = cups.a.y >= cups.b.y ? cups.a : cups.b;
        engine::Vector2 off(point.at.x - top.x, point.at.y - top.y);
        miss = std::min(miss, double(glm::length(off)));
    }
    return miss;
}

double KendamaBot::PlanTap(double from) const {
    // The cups' heights over a swing bound where on its path the ball can meet one.
    float low = std::numeric_limits<float>::max(), high = -low;
    for (size_t i = 0; i < m_historyCount; ++i) {
        const CupsSeen& s = Seen(i);
        low = std::min({low, s.a.y, s.b.y});
        high = std::max({high, s.a.y, s.b.y});
    }
    // The first stretch of taps that would bring the ball into the cup on top, and its best moment.
    double best = from, bestMiss = std::numeric_limits<double>::max();
    bool inWindow = false;
    for (double tap = from; tap < from + m_period; tap += 1.0 / 60.0) {
        double miss = MissAt(tap, low, high);
        bool catches = miss < CatchReach;
        if (inWindow && !catches) break;
        if (catches && !inWindow) {
            inWindow = true;
            bestMiss = std::numeric_limits<double>::max();
        }
        if ((catches || !inWindow) && miss < bestMiss) {
            bestMiss = miss;
            best = tap;
        }
    }
    return best;
}

void KendamaBot::Decide(const KendamaLevel& level, double now) {
    const KendamaBall* next = LowestInPipe(level);
    if (!next) return;
    if (Settings().skill <= 0) {
        // Careless: every ball goes as soon as the pipe lets it.
        if (now - m_firstSeen > 0.3 && now - m_lastTap >= MashInterval) {
            Finger(PointerId).Tap(TouchPoint());
            m_lastTap = now;
        }
        return;
    }
    if (m_followedBall) {
        // A tap that released nothing (the ball still sits in the pipe) is made again.
        if (now - m_tapTime < 1.0 || next != m_followedBall) return;
        m_followedBall = nullptr;
    }
    // The first ball is a try, made once the kendama swings; the next ones wait for its rhythm.
    bool swinging = m_movingSince >= 0 && now - m_movingSince >= FirstTryAfter;
    if (m_plannedTap < 0 && m_path.empty() && !swinging) return;
    if (m_plannedTap < 0 && !m_path.empty() && m_period <= 0) return;
    if (m_plannedTap < 0) {
        if (m_path.empty()) {
            m_plannedTap = now + Reaction().Delay(false) + Random().Value() * FirstTryWithin;
        } else {
            m_plannedTap = PlanTap(now + PlanLead) + TimingNoise() * TimingError(Settings().skill);
        }
    }
    // A press lands at the start of the next frame.
    if (now + 1.0 / 60.0 < m_plannedTap) return;
    m_plannedTap = -1;
    Finger(PointerId).Tap(TouchPoint());
    m_lastTap = now;
    m_tapTime = now;
    m_following.clear();
    // The ball that goes is the lowest one in the pipe.
    m_followedBall = next;
}
