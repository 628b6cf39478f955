/*
 * Runs the contest as a repeating cycle of green, warning and red, started by the first press, and
 * hands each phase to the lights and the runners, with the overlay and the doll following along.
 * During red, once the doll's animation has called OnStartHit, a watch in Update lists the runners
 * still moving and shoots them one at a time. A hit on the player comes back through Fail and a
 * finish through Succ, and both lead to a result reported to LevelContext. The flags m_canDollHit,
 * m_timeOut and m_fail decide when shooting and input count.
 */
#include "minigames/contest/redlight/RedGreenLightLevel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "gameflow/LevelContext.h"
#include "minigames/common/TextLabel3D.h"
#include "minigames/common/TimerLong.h"
#include "minigames/contest/redlight/LaserWindow.h"
#include "minigames/contest/redlight/RedGreenLightAI.h"
#include "minigames/contest/redlight/RedGreenLightPlayer.h"
#include "minigames/contest/redlight/TrafficLight.h"
#include "minigames/contest/redlight/UIRedGreenLight.h"

ENGINE_REGISTER_TYPE(RedGreenLightLevel, Level, "RedGreenLightLevel") {
    type.Field("Player", &RedGreenLightLevel::Player);
    type.Field("AIParent", &RedGreenLightLevel::AIParent);
    type.Field("Windows", &RedGreenLightLevel::Windows);
    type.Field("TrafficLights", &RedGreenLightLevel::TrafficLights);
    type.Field("UI", &RedGreenLightLevel::UI);
    type.Field("Doll", &RedGreenLightLevel::Doll);
    type.Field("Timer", &RedGreenLightLevel::Timer);
    type.Field("ConfettiFx", &RedGreenLightLevel::ConfettiFx);
    type.Field("GreenDura", &RedGreenLightLevel::GreenDura, engine::FieldRange::Seconds());
    type.Field("WarringDura", &RedGreenLightLevel::WarringDura, engine::FieldRange::Seconds());
    type.Field("RedDura", &RedGreenLightLevel::RedDura, engine::FieldRange::Seconds());
    type.Field("DollEyes", &RedGreenLightLevel::DollEyes);
    type.Operation("OnPress", &RedGreenLightLevel::OnPress);
    type.Operation("OnRelease", &RedGreenLightLevel::OnRelease);
    type.Operation("OnStartHit", &RedGreenLightLevel::OnStartHit);
    type.Operation("OnTimeOut", &RedGreenLightLevel::OnTimeOut);
    type.Operation("PlayConfettiFx", &RedGreenLightLevel::PlayConfettiFx);
    type.Operation("Succ", &RedGreenLightLevel::Succ);
    type.Operation("DoFail", &RedGreenLightLevel::DoFail);
}

void RedGreenLightLevel::Awake() {
    AIList.clear();
    if (AIParent) AIList = AIParent->GetComponentsInChildren<RedGreenLightAI>(true);
    for (TrafficLight* light : TrafficLights) light->SetGreen();
    // Covers the player as well as the computer runners when they sit below the level's object;
    // the phases, the watch and the time-out all walk this list.
    m_characters = GetGameObject().GetComponentsInChildren<RedGreenLightCharacter>(true);
    // Room for every runner up front: the doll's watch runs each frame and must not allocate.
    m_hitList.clear();
    m_hitList.reserve(m_characters.size());
    // Reads AIList, so it has to come after the list is filled.
    NumberRunners();
    if (UI && Timer) UI->ShowTimer(*Timer);
}

void RedGreenLightLevel::NumberRunners() {
    // Bibs by place in the line-up: the player wears 001, the others 002 onwards.
    int number = 1;
    // A missing runner uses up no number: without a player, the first computer runner wears 001.
    auto wear = [&number](RedGreenLightCharacter* runner) {
        if (!runner) return;
        char bib[8];
        std::snprintf(bib, sizeof bib, "%03d", number++);
        for (TextLabel3D* label : runner->GetGameObject().GetComponentsInChildren<TextLabel3D>(true))
            if (label->GetGameObject().GetName() == "Number") label->Text = bib;
    };
    wear(Player);
    for (RedGreenLightAI* ai : AIList) wear(ai);
}

void RedGreenLightLevel::PlayConfettiFx() {
    if (ConfettiFx) ConfettiFx->Play();
}

void RedGreenLightLevel::OnPress() {
    // A shot player leaves the level in play until DoFail runs, so m_fail is needed to refuse
    // presses during the fall.
    if (m_fail || !LevelContext::IsPlaying()) return;
    // The first press starts the timer, the computer runners and the light cycle; later ones just
    // set the player running.
    if (!m_start) {
        if (UI && UI->Guide) UI->Guide->SetActive(false);
        if (Timer) Timer->StartTimer();
        m_start = true;
        // Play has begun: the game screen drops its idle overlay.
        LevelContext::PlayStarted();
        for (RedGreenLightAI* ai : AIList) ai->StartMove();
        m_gameCo = StartRoutine(GameCo());
    }
    if (Player) Player->StartMove();
}

void RedGreenLightLevel::OnRelease() {
    if (m_fail || !LevelContext::IsPlaying()) return;
    if (Player) Player->StopMove();
}

void RedGreenLightLevel::OnStartHit() {
    // Opens fire for the rest of the red phase; OnGreen and the next OnRed close it again.
    m_canDollHit = true;
}

engine::Routine RedGreenLightLevel::GameCo() {
    // With the default durations one round takes 3.5 + 0.5 + 4 = 8 seconds. The loop has no exit
    // of its own: OnTimeOut ends it by stopping the routine.
    while (true) {
        OnGreen();
        co_await engine::WaitSeconds(GreenDura);
        OnWarring();
        co_await engine::WaitSeconds(WarringDura);
        OnRed();
        co_await engine::WaitSeconds(RedDura);
    }
}

void RedGreenLightLevel::OnGreen() {
    State = GameState::Green;
    if (LevelContext::IsPlaying() && UI && UI->Warning) UI->Warning->GetGameObject().SetActive(false);
    // At the first green the doll already faces the wall and the overlay already shows green.
    if (!m_firstGreen) {
        if (LevelContext::IsPlaying() && UI) UI->SetGreen();
        if (Doll) Doll->Play("Doll_GreenTransition");
    }
    m_firstGreen = false;
    for (TrafficLight* light : TrafficLights) light->SetGreen();
    // Runners caught but not yet shot when red ends are let go.
    m_hitList.clear();
    for (RedGreenLightCharacter* c : m_characters) c->OnGreen();
    m_canDollHit = false;
}

void RedGreenLightLevel::OnWarring() {
    State = GameState::Warrning;
    if (LevelContext::IsPlaying() && UI) {
        if (UI->Warning) UI->Warning->GetGameObject().SetActive(true);
        // The overlay turns red at the warning, not at red itself, which gives the player
        // WarringDura to react.
        UI->SetRed();
    }
    for (TrafficLight* light : TrafficLights) light->SetWarrning();
    for (RedGreenLightCharacter* c : m_characters) c->OnWarring();
}

void RedGreenLightLevel::OnRed() {
    State = GameState::Red;
    if (Doll) Doll->SetTrigger("RedLight");
    for (TrafficLight* light : TrafficLights) light->SetRed();
    for (RedGreenLightCharacter* c : m_characters) c->OnRed();
    // Shooting waits for the doll's turn to finish: its animation calls OnStartHit.
    m_canDollHit = false;
}

void RedGreenLightLevel::Update() {
    DollWatch();
}

// Lists the runners seen moving, drops those out of play, and then, if enough time has passed
// since the last shot, fires at the one closest to the doll's line of sight.
void RedGreenLightLevel::DollWatch() {
    // After a time-out State can stay at Red, because the cycle no longer runs to change it, so
    // m_timeOut is checked as well.
    if (State != GameState::Red || m_timeOut || !m_canDollHit) return;
    for (RedGreenLightCharacter* c : m_characters) {
        if (c->IsFinish() || c->IsDead || !c->IsMove()) continue;
        // Being caught once is enough: a runner that stops afterwards stays listed and is shot
        // when its turn comes, unless green arrives first. The search keeps a runner from being
        // listed twice, so the list fits the room reserved in Awake.
        if (std::find(m_hitList.begin(), m_hitList.end(), c) == m_hitList.end()) m_hitList.push_back(c);
    }
    // A listed runner can cross the line or be shot while it waits for its turn.
    std::erase_if(m_hitList, [](const RedGreenLightCharacter* c) { return c->IsFinish() || c->IsDead; });
    if (m_hitList.empty()) return;
    double now = engine::Time::GetTime();
    // Spaces the shots out: with an interval of 0.1, three runners caught together need at least
    // 0.2 seconds from the first shot to the last.
    if (now - m_lastHitTime <= MinShotInterval) return;
    m_lastHitTime = now;
    // The first of equally watched runners in list order goes first, so a run repeats exactly.
    auto next = std::min_element(m_hitList.begin(), m_hitList.end(),
                                 [this](const RedGreenLightCharacter* a, const RedGreenLightCharacter* b) {
                                     return DollSightAngle(*a) < DollSightAngle(*b);
                                 });
    // The pointer is copied out before erase makes the iterator invalid.
    RedGreenLightCharacter* target = *next;
    m_hitList.erase(next);
    Shoot(*target);
}

// Takes the smallest angle over the eyes, so one eye looking at the runner is enough. Without eyes
// every runner gets 180 and the list order decides.
float RedGreenLightLevel::DollSightAngle(const RedGreenLightCharacter& c) const {
    float best = 180;
    engine::Vector3 pos = c.GetTransform().Position();
    for (engine::GameObject* eye : DollEyes) {
        engine::Vector3 forward = eye->GetTransform().Forward();
        engine::Vector3 toRunner = pos - eye->GetTransform().Position();
        double lengths = double(glm::length(forward)) * double(glm::length(toRunner));
        float angle = 0;
        // An eye at the runner's own position has no direction to it; the angle stays 0, as if
        // looked at directly, and the division by zero is avoided.
        if (lengths >= 1e-15) {
            // Rounding can push the quotient slightly past 1 or -1, where acos would give NaN.
            double cosine = std::clamp(double(glm::dot(forward, toRunner)) / lengths, -1.0, 1.0);
            // Converts radians to degrees: a cosine of 0.5 becomes 60.
            angle = float(std::acos(cosine) * 57.29577951308232);
        }
        best = std::min(best, angle);
    }
    return best;
}

void RedGreenLightLevel::Shoot(RedGreenLightCharacter& c) {
    engine::Vector3 target = c.Head ? c.Head->GetTransform().Position() : c.GetTransform().Position();
    LaserWindow* nearest = nullptr;
    float nearestDistance = 0;
    for (LaserWindow* w : Windows) {
        engine::Vector3 d = w->GetTransform().Position() - target;
        // The squared distance orders the windows just as well and saves the root: an offset of
        // (3, 0, 4) gives 25. Of equally near windows the first in the list fires.
        float distance = glm::dot(d, d);
        if (!nearest || distance < nearestDistance) {
            nearest = w;
            nearestDistance = distance;
        }
    }
    if (nearest) nearest->Shoot(target);
    // The hit counts even when there is no window to fire from. For the player it also leads to
    // Fail.
    c.OnHit();
}

void RedGreenLightLevel::Succ() {
    if (!LevelContext::IsPlaying()) return;
    if (UI) UI->OnResult();
    for (TrafficLight* light : TrafficLights) light->OnGameEnd();
    if (Timer) Timer->CancelInvoke();
    LevelContext::GameSuccess();
}

void RedGreenLightLevel::Fail(bool timeout) {
    // The first failure decides. When time runs out on a player still on the field, the shot calls
    // Fail(false), so the Fail(true) that follows returns here and the result waits for the 2.5
    // seconds of the fall.
    if (m_fail) return;
    m_fail = true;
    // Shot: the fall plays before the result screen comes up.
    if (timeout)
        DoFail();
    else
        Invoke("DoFail", 2.5f);
}

void RedGreenLightLevel::DoFail() {
    // Checked again because the level may have left play during the delay since Fail.
    if (!LevelContext::IsPlaying()) return;
    if (UI) UI->OnResult();
    LevelContext::GameFail();
}

void RedGreenLightLevel::OnTimeOut() {
    if (!LevelContext::IsPlaying()) return;
    StopRoutine(m_gameCo);
    // An empty handle makes IsCycleRunning report false.
    m_gameCo = {};
    // Index loop: the player's hit below reports a failure, which must not disturb the list.
    for (size_t i = 0; i < m_characters.size(); ++i) {
        RedGreenLightCharacter* c = m_characters[i];
        // Everyone still short of the line is shot, moving or not, in one frame and without
        // MinShotInterval between shots.
        if (!c->IsDead && !c->IsFinish()) Shoot(*c);
    }
    for (TrafficLight* light : TrafficLights) light->OnGameEnd();
    if (Timer) Timer->CancelInvoke();
    m_timeOut = true;
    Fail(true);
}
