/*
 * Runs the duel as one routine, PlayGame, which awaits PlayerAttack or EnemyAttack according to
 * isAttacker until a side has no lives left. Input arrives beside it: OnDragEnd judges a finished
 * drag and sets playerDrag, which WaitTouchBreakTime polls each frame to end a wait early. A turn
 * ends either in SlapLands, which takes a life and leaves the roles alone, or in HandOver, which
 * sets the new attacker and turns the hands over. playerDrag is cleared before each turn, so a
 * swipe from an earlier one does not count.
 */
#include "minigames/arcade/redhand/RedHandGame.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/PointerEventData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "gameflow/LevelContext.h"
#include "minigames/common/LifeHeart.h"
#include "minigames/common/SceneTouch.h"

ENGINE_REGISTER_TYPE(RedHandGame, Level, "RedHandGame") {
    type.Field("enemyAnim", &RedHandGame::enemyAnim);
    type.Field("playerAnim", &RedHandGame::playerAnim);
    type.Field("enemyHearts", &RedHandGame::enemyHearts);
    type.Field("playerHearts", &RedHandGame::playerHearts);
    type.Field("enemyLHand", &RedHandGame::enemyLHand);
    type.Field("enemyRHand", &RedHandGame::enemyRHand);
    type.Field("playerLHand", &RedHandGame::playerLHand);
    type.Field("playerRHand", &RedHandGame::playerRHand);
    type.Field("startUI", &RedHandGame::startUI);
    type.Field("dragUI", &RedHandGame::dragUI);
    type.Field("warningUI", &RedHandGame::warningUI);
    type.Field("winEffect", &RedHandGame::winEffect);
    type.Field("attactGuide", &RedHandGame::attactGuide);
    // A window shorter than a frame could never be answered.
    constexpr auto Window = engine::FieldRange::Between(0.05, 60, "a window in seconds");
    type.Field("HitWindowDura", &RedHandGame::HitWindowDura, Window);
    type.Field("MissWindowDura", &RedHandGame::MissWindowDura, Window);
    type.Field("EnemyWaitDura", &RedHandGame::EnemyWaitDura, engine::FieldRange::Seconds());
    type.Field("DodgeDura", &RedHandGame::DodgeDura, Window);
    type.Operation("OnStartClick", &RedHandGame::OnStartClick);
    type.Operation("ShowSuccess", &RedHandGame::ShowSuccess);
    type.Operation("ShowFail", &RedHandGame::ShowFail);
}

namespace {

const std::string HandDownIdle = "HandDownIdle", HandUpIIdle = "HandUpIIdle", HandSlap = "HandSlap",
                  HandBack = "HandBack", DowntoUp = "DowntoUp", UptoDown = "UptoDown";

void Play(engine::Animator* anim, const std::string& state) {
    if (anim) anim->Play(state);
}

// Gives null for a missing hand or child, which both Show and ShowRed accept.
engine::GameObject* NamedChild(engine::GameObject* hand, const char* name) {
    engine::Transform* child = hand ? hand->GetTransform().Find(name) : nullptr;
    return child ? &child->GetGameObject() : nullptr;
}

}  // namespace

void RedHandGame::Show(engine::GameObject* go, bool show) {
    if (go) go->SetActive(show);
}

void RedHandGame::Awake() {
    // The first player heart stands for all: InitHeart restores the hearts of both sides from this
    // one record, so they need the same layout. It must be taken before any heart breaks.
    if (!playerHearts.empty()) LifeHeart::RecordBody(*playerHearts[0], oldHeartScale, oldHeartPos);
    Show(dragUI, false);
    Show(warningUI, false);
    Show(startUI, true);
    if (dragUI) {
        SceneTouch& touch = SceneTouch::Get(*dragUI);
        touch.onBeginDrag.AddListener([this](const engine::PointerEventData& e) { OnDragBegin(e); });
        touch.onDrag.AddListener([this](const engine::PointerEventData& e) { OnDrag(e); });
        touch.onEndDrag.AddListener([this](const engine::PointerEventData& e) { OnDragEnd(e); });
    }
    InitHand();
}

void RedHandGame::PlayConfettiFx() {
    if (!winEffect) return;
    for (auto* fx : winEffect->GetComponentsInChildren<engine::ParticleSystem>(true)) fx->Play();
}

void RedHandGame::OnStartClick() {
    // One game per level: the start panel is gone after the first press.
    if (m_started) return;
    m_started = true;
    Show(startUI, false);
    LevelContext::PlayStarted();
    m_game = StartRoutine(PlayGame());
}

void RedHandGame::InitHand() {
    for (engine::GameObject* hand : {enemyLHand, enemyRHand}) Show(NamedChild(hand, "BackArrow"), false);
    for (engine::GameObject* hand : {enemyLHand, enemyRHand, playerLHand, playerRHand})
        Show(NamedChild(hand, "Hurt_Redness"), false);
    // The attacker rests in HandDownIdle and the defender in HandUpIIdle; here the opponent is the
    // attacker, as it opens the duel.
    Play(enemyAnim, HandDownIdle);
    Play(playerAnim, HandUpIIdle);
}

void RedHandGame::InitHeart() {
    for (auto* hearts : {&enemyHearts, &playerHearts})
        for (engine::GameObject* heart : *hearts) LifeHeart::Restore(*heart, oldHeartScale, oldHeartPos);
}

// The start and the moves of a drag are ignored: a swipe is judged once, when the finger lifts.
void RedHandGame::OnDragBegin(const engine::PointerEventData&) {}

void RedHandGame::OnDrag(const engine::PointerEventData&) {}

void RedHandGame::OnDragEnd(const engine::PointerEventData& eventData) {
    // Measured from press to release. Pressed at 400 and released at 420, d is 20 and counts for
    // an attacker only; released at 380 it counts for a defender only; at 405, or at exactly 410,
    // it counts for neither.
    float d = eventData.position.y - eventData.pressPosition.y;
    if ((d > SwipeThreshold && isAttacker) || (d < -SwipeThreshold && !isAttacker)) playerDrag = true;
}

// Ends on a swipe or once dura has passed, and leaves the time it really took in m_waited, which
// can exceed dura by part of a frame. With a swipe already noted, or a dura of zero or less, it
// returns without waiting a frame.
engine::Routine RedHandGame::WaitTouchBreakTime(float dura) {
    m_waited = 0;
    while (!playerDrag && m_waited < dura) {
        co_await engine::NextFrame();
        m_waited += engine::Time::DeltaTime();
    }
}

// Reads the new role, so isAttacker must be set first: when it is true the opponent goes from the
// attacker's pose to the defender's, and the player the other way.
void RedHandGame::SwitchHand() {
    Play(enemyAnim, isAttacker ? DowntoUp : UptoDown);
    Play(playerAnim, isAttacker ? UptoDown : DowntoUp);
}

void RedHandGame::ShowRed(engine::GameObject* t) {
    engine::GameObject* red = NamedChild(t, "Hurt_Redness");
    if (!red) return;
    red->SetActive(true);
    auto* sprite = red->GetComponent<engine::Renderer>();
    if (!sprite) return;
    // The player's next hit can land about a second after the last, while the two-second fade
    // still runs. The old fade has to go first, or its end would hide the new redness.
    engine::Tweens::Kill(*red);
    sprite->SetAlpha(1.f);
    engine::Tweens::Fade(*sprite, 0.f, RedFadeDura).OnComplete([red] { red->SetActive(false); });
}

void RedHandGame::breakHeart(engine::GameObject& heartNode) {
    LifeHeart::Break(heartNode);
}

void RedHandGame::ShowSuccess() {
    Show(winEffect, true);
    LevelContext::PlaySound("Win", 1.f);
    LevelContext::GameSuccess();
}

void RedHandGame::ShowFail() {
    LevelContext::PlaySound("Fail", 1.f);
    LevelContext::GameFail();
}

engine::Routine RedHandGame::PlayGame() {
    result = 0;
    isAttacker = false;
    InitHand();
    InitHeart();
    while (true) {
        playerDrag = false;
        if (isAttacker)
            co_await PlayerAttack();
        else
            co_await EnemyAttack();

        co_await engine::NextFrame();
        // HandOver may have changed isAttacker during the turn, so the idle poses follow the new
        // roles: after a dodge the player is the attacker and gets HandDownIdle.
        Play(enemyAnim, isAttacker ? HandUpIIdle : HandDownIdle);
        Play(playerAnim, isAttacker ? HandDownIdle : HandUpIIdle);

        if (enemyLife <= 0 || playerLife <= 0) {
            // A turn takes a life from one side at most, so the two cannot run out together. The
            // result is 1 for a win and -1 for a loss.
            result = playerLife <= 0 ? -1 : 1;
            co_await engine::WaitSeconds(OutcomeDelay);
            if (result <= 0)
                ShowFail();
            else
                ShowSuccess();
            co_return;
        }
    }
}

engine::Routine RedHandGame::PlayerAttack() {
    Show(dragUI, true);
    Show(attactGuide, true);
    // Hit and miss windows take turns, without limit, until the player swipes. Their edges are
    // counted from the start of the turn, so that the frames each wait runs over do not add up and
    // the windows keep time with the rival's hands.
    m_hitWindow = true;
    // With the default durations the edges fall at 1.47, 3.30 and 4.77 seconds. If the first wait
    // runs to 1.48, the second is asked for 1.82 seconds instead of 1.83 and still aims at 3.30.
    double turn = 0, edge = 0;
    while (true) {
        edge += m_hitWindow ? HitWindowDura : MissWindowDura;
        co_await WaitTouchBreakTime(float(edge - turn));
        turn += m_waited;
        // Leaving before the flip keeps m_hitWindow at the window the swipe fell in, even if that
        // window ran out in the same frame.
        if (playerDrag) break;
        m_hitWindow = !m_hitWindow;
    }
    // Copied before the reset, because InHitWindow must report false once the turn's windows are
    // over.
    bool hit = m_hitWindow;
    m_hitWindow = false;
    Show(attactGuide, false);
    Show(dragUI, false);
    Play(playerAnim, HandSlap);
    if (hit) {
        co_await SlapLands(enemyLife, enemyHearts, enemyRHand, false);
    } else {
        Play(enemyAnim, HandBack);
        co_await HandOver(false);
    }
}

engine::Routine RedHandGame::EnemyAttack() {
    // The swipe area opens together with the warning, so a swipe during this pause cannot count as
    // an early dodge.
    co_await engine::WaitSeconds(EnemyWaitDura);
    Show(warningUI, true);
    Show(dragUI, true);
    // A dodge ends this wait at once, so the slap starts early and misses; without one the full
    // DodgeDura passes before it.
    co_await WaitTouchBreakTime(DodgeDura);
    Show(warningUI, false);
    Show(dragUI, false);
    Play(enemyAnim, HandSlap);
    if (playerDrag) {
        Play(playerAnim, HandBack);
        co_await HandOver(true);
    } else {
        co_await SlapLands(playerLife, playerHearts, playerRHand, true);
    }
}

// Serves both sides by taking the life count and hearts by reference. The routine keeps those
// references across its waits, so they must outlive it, as the game's own members do. With its
// three waits it lasts about one second.
engine::Routine RedHandGame::SlapLands(int& life, std::vector<engine::GameObject*>& hearts,
                                       engine::GameObject* hurtHand, bool playerHit) {
    co_await engine::WaitSeconds(SlapLandDura);
    --life;
    LevelContext::PlaySound("RedHand_Slap", 1.f);
    if (playerHit) LevelContext::Vibrate();
    ShowRed(hurtHand);
    co_await engine::WaitSeconds(RedToHeartDura);
    // Hearts break from the end of the list: going from 3 lives to 2 breaks index 2, and the last
    // life breaks index 0. A list shorter than the lives just skips the missing ones.
    if (life >= 0 && size_t(life) < hearts.size()) breakHeart(*hearts[size_t(life)]);
    co_await engine::WaitSeconds(AfterHeartDura);
}

// Takes about two seconds in all: the roles change after 1.0, the hands start to turn at 1.5, and
// the last half second lets them finish before the next turn.
engine::Routine RedHandGame::HandOver(bool playerAttacks) {
    LevelContext::PlaySound("RedHand_Whoosh", 1.f);
    co_await engine::WaitSeconds(SlapLandDura);
    co_await engine::WaitSeconds(BackDura);
    // Has to come before SwitchHand, which chooses its animations by this flag.
    isAttacker = playerAttacks;
    co_await engine::WaitSeconds(BeforeSwitchDura);
    SwitchHand();
    co_await engine::WaitSeconds(AfterSwitchDura);
}
