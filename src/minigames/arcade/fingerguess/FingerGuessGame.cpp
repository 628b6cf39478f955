/*
 * Runs the whole match as one coroutine. OnStartClick launches PlayGame, which loops over the
 * throws, while the listeners added in Awake write playerSel and the loop polls it once a frame.
 * EnableTouch turns the choices on for that wait and off for the animations, as playerSel is read
 * again after the pauses. The life counters decide the match and the hearts on screen follow them,
 * until ShowSuccess or ShowFail ends the routine.
 */
#include "minigames/arcade/fingerguess/FingerGuessGame.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "gameflow/LevelContext.h"
#include "minigames/common/LifeHeart.h"
#include "minigames/common/SceneTouch.h"

ENGINE_REGISTER_TYPE(FingerGuessGame, Level, "FingerGuessGame") {
    type.Field("enemyAnim", &FingerGuessGame::enemyAnim);
    type.Field("playerAnim", &FingerGuessGame::playerAnim);
    type.Field("enemyHearts", &FingerGuessGame::enemyHearts);
    type.Field("playerHearts", &FingerGuessGame::playerHearts);
    type.Field("selectUI", &FingerGuessGame::selectUI);
    type.Field("startUI", &FingerGuessGame::startUI);
    type.Field("winEffect", &FingerGuessGame::winEffect);
    type.Operation("OnStartClick", &FingerGuessGame::OnStartClick);
    type.Operation("ShowSuccess", &FingerGuessGame::ShowSuccess);
    type.Operation("ShowFail", &FingerGuessGame::ShowFail);
}

// With rock 0, scissors 1 and paper 2, Compare(2, 0) is 1 because (2 + 1) % 3 is 0, and Compare(0,
// 2) is -1 by the second test. Both arguments must lie in 0..2.
int FingerGuessGame::Compare(int a, int b) {
    if (b == (a + 1) % 3) return 1;
    if (a == (b + 1) % 3) return -1;
    return 0;
}

void FingerGuessGame::Awake() {
    // One heart's pose serves as the model for both sides and must be taken before any heart
    // breaks, since InitHeart restores all of them from it.
    if (!playerHearts.empty()) LifeHeart::RecordBody(*playerHearts[0], oldHeartScale, oldHeartPos);
    if (startUI) startUI->SetActive(true);
    for (size_t i = 0; i < selectUI.size(); ++i) {
        engine::GameObject* choice = selectUI[i];
        // The index is captured by value and becomes the throw itself, so the order of selectUI
        // has to match fingerName and the cycle in Compare.
        SceneTouch::Get(*choice).onPointerClick.AddListener(
            [this, choice, i](const engine::PointerEventData&) {
                playerSel = int(i);
                if (auto* anim = choice->GetComponentInParent<engine::Animator>())
                    anim->Play("Button_Clicked");
            });
    }
}

void FingerGuessGame::PlayConfettiFx() {
    if (!winEffect) return;
    for (auto* fx : winEffect->GetComponentsInChildren<engine::ParticleSystem>(true)) fx->Play();
}

void FingerGuessGame::OnStartClick() {
    // One game per level: the start panel is gone after the first press.
    if (m_started) return;
    m_started = true;
    if (startUI) startUI->SetActive(false);
    LevelContext::PlayStarted();
    m_game = StartRoutine(PlayGame());
}

void FingerGuessGame::EnableTouch(bool enable) {
    for (engine::GameObject* choice : selectUI) SceneTouch::Get(*choice).hitEnable = enable;
}

void FingerGuessGame::InitHeart() {
    for (auto* hearts : {&enemyHearts, &playerHearts})
        for (engine::GameObject* heart : *hearts) LifeHeart::Restore(*heart, oldHeartScale, oldHeartPos);
}

void FingerGuessGame::breakHeart(engine::GameObject& heartNode) {
    LifeHeart::Break(heartNode);
}

void FingerGuessGame::ShowSuccess() {
    if (winEffect) winEffect->SetActive(true);
    LevelContext::PlaySound("Win", 1.f);
    LevelContext::GameSuccess();
}

void FingerGuessGame::ShowFail() {
    LevelContext::PlaySound("Fail", 1.f);
    LevelContext::GameFail();
}

// A missing animator is skipped, and since PlayGame times its phases by fixed waits, the match
// runs on without that hand.
void FingerGuessGame::PlayBoth(engine::Animator* first, const std::string& firstState,
                               engine::Animator* second, const std::string& secondState) {
    if (first) first->Play(firstState);
    if (second) second->Play(secondState);
}

engine::Routine FingerGuessGame::PlayGame() {
    static const std::string Idle = "FingerIdle", Ready = "FingerReady", Win = "_Win", NoWin = "_NoWin";
    EnableTouch(false);
    // Zero stands for an undecided match; the end of the routine writes 1 or -1.
    result = 0;
    InitHeart();
    while (true) {
        PlayBoth(enemyAnim, Idle, playerAnim, Idle);
        // The old pick must go before the wait below, which ends as soon as playerSel is 0 or
        // more; a leftover value would be thrown again at once.
        playerSel = -1;
        EnableTouch(true);
        m_choosing = true;
        while (playerSel < 0) co_await engine::NextFrame();
        m_choosing = false;
        EnableTouch(false);

        // The opponent's throw, drawn only now that the player's is in.
        engine::RandomGenerator& random = LevelContext::Random();
        // Seeding with the frame count ties the draw to the frame in which the pick was noticed:
        // the same frame number gives the same throw.
        random.InitState(uint32_t(engine::Time::FrameCount()));
        // The upper bound is exclusive, so this yields 0, 1 or 2, each a valid index into
        // fingerName.
        m_enemySel = random.Range(0, 3);
        PlayBoth(playerAnim, Ready, enemyAnim, Ready);
        co_await engine::WaitSeconds(ReadyDura);

        // These references are used again after the pauses, so fingerName must not change during a
        // throw.
        const std::string& mine = fingerName[size_t(playerSel)];
        const std::string& theirs = fingerName[size_t(m_enemySel)];
        PlayBoth(playerAnim, mine, enemyAnim, theirs);
        co_await engine::WaitSeconds(RevealDura);

        int throwResult = Compare(playerSel, m_enemySel);
        if (throwResult > 0) {
            // The count drops first and then serves as the index of the heart to break: 3 lives
            // become 2, so heart 2 goes first and heart 0 last. The bounds check below lets a side
            // have fewer hearts than lives.
            --enemyLife;
            PlayBoth(playerAnim, mine + Win, enemyAnim, theirs + NoWin);
            co_await engine::WaitSeconds(HitDura);
            if (enemyLife >= 0 && size_t(enemyLife) < enemyHearts.size())
                breakHeart(*enemyHearts[size_t(enemyLife)]);
            co_await engine::WaitSeconds(AfterBreakDura);
        } else if (throwResult < 0) {
            --playerLife;
            PlayBoth(enemyAnim, theirs + Win, playerAnim, mine + NoWin);
            co_await engine::WaitSeconds(HitDura);
            if (playerLife >= 0 && size_t(playerLife) < playerHearts.size())
                breakHeart(*playerHearts[size_t(playerLife)]);
            co_await engine::WaitSeconds(AfterBreakDura);
        } else {
            PlayBoth(playerAnim, mine + NoWin, enemyAnim, theirs + NoWin);
            co_await engine::WaitSeconds(DrawDura);
        }
        co_await engine::NextFrame();

        if (enemyLife <= 0 || playerLife <= 0) {
            // A throw costs one side at most one life, so both cannot run out together, and a
            // player with a life left has won.
            result = playerLife >= 1 ? 1 : -1;
            co_await engine::WaitSeconds(OutcomeDelay);
            if (result <= 0)
                ShowFail();
            else
                ShowSuccess();
            co_return;
        }
    }
}
