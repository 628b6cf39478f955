#pragma once
// Red hand, the hand-slapping duel. The attacker's hands lie palm up below, the defender's palm down
// on top; the attacker swipes up to slap, the defender swipes down to pull away. A hit takes a life
// and the attacker goes on; a miss hands the attack over. The opponent attacks first; each side has
// three hearts. The start button calls OnStartClick; swipes reach the game through the SceneTouch of
// the swipe area (dragUI), which shows only inside the windows in which a swipe counts. The first
// side out of hearts decides the level, reported once through LevelContext.

#include <vector>

#include "engine/math/Math.h"
#include "gameflow/Level.h"

namespace engine {
class Animator;
class GameObject;
struct PointerEventData;
}  // namespace engine

class RedHandGame : public Level {
  public:
    static constexpr int Lives = 3;
    // Pixels a swipe must go up (to slap) or down (to pull away) beyond, to count.
    static constexpr float SwipeThreshold = 10.f;
    // Seconds of the phases after a slap.
    static constexpr float SlapLandDura = 0.3f;
    static constexpr float RedToHeartDura = 0.2f;
    static constexpr float AfterHeartDura = 0.5f;
    static constexpr float BackDura = 0.7f;
    static constexpr float BeforeSwitchDura = 0.5f;
    static constexpr float AfterSwitchDura = 0.5f;
    static constexpr float OutcomeDelay = 0.2f;
    static constexpr float RedFadeDura = 2.f;

    engine::Animator* enemyAnim = nullptr;
    engine::Animator* playerAnim = nullptr;
    // Each heart: child 0 the break effect, child 1 the tinted plate, child 2 the heart's body.
    std::vector<engine::GameObject*> enemyHearts;
    std::vector<engine::GameObject*> playerHearts;
    // Each hand has a child "Hurt_Redness"; the opponent's also a "BackArrow".
    engine::GameObject* enemyLHand = nullptr;
    engine::GameObject* enemyRHand = nullptr;
    engine::GameObject* playerLHand = nullptr;
    engine::GameObject* playerRHand = nullptr;
    engine::GameObject* startUI = nullptr;
    engine::GameObject* dragUI = nullptr;
    engine::GameObject* warningUI = nullptr;
    engine::GameObject* winEffect = nullptr;
    engine::GameObject* attactGuide = nullptr;

    // While the player attacks, windows in which an upward swipe hits alternate with windows in which
    // it misses, counted from the start of the turn; the defender's hands show which is which.
    float HitWindowDura = 1.47f;
    float MissWindowDura = 1.83f;
    // The opponent's attack: a pause, then the warning and the window in which a downward swipe dodges.
    float EnemyWaitDura = 2.25f;
    float DodgeDura = 1.f;

    int enemyLife = Lives;
    int playerLife = Lives;
    int result = -1;
    bool playerDrag = false;
    bool isAttacker = false;
    engine::Vector3 oldHeartScale{1};
    engine::Vector3 oldHeartPos{0};

    void Awake() override;
    void PlayConfettiFx() override;

    void OnStartClick();
    void InitHand();
    void InitHeart();
    void OnDragBegin(const engine::PointerEventData& eventData);
    void OnDrag(const engine::PointerEventData& eventData);
    void OnDragEnd(const engine::PointerEventData& eventData);
    void SwitchHand();
    void ShowRed(engine::GameObject* t);
    void breakHeart(engine::GameObject& heartNode);
    void ShowSuccess();
    void ShowFail();

    bool IsStarted() const { return m_started; }
    // Inside a window of the player's attack, whether a swipe now would hit; for tests and benches.
    bool InHitWindow() const { return m_hitWindow; }

  private:
    engine::Routine PlayGame();
    engine::Routine PlayerAttack();
    engine::Routine EnemyAttack();
    engine::Routine WaitTouchBreakTime(float dura);
    // The slap lands: a life, the redness on the hand hit and a heart of the side hit.
    engine::Routine SlapLands(int& life, std::vector<engine::GameObject*>& hearts,
                              engine::GameObject* hurtHand, bool playerHit);
    // The slap found nothing: the attack goes to the other side and the hands change places.
    engine::Routine HandOver(bool playerAttacks);
    static void Show(engine::GameObject* go, bool show);

    bool m_started = false;
    bool m_hitWindow = false;
    float m_waited = 0;  // seconds the last WaitTouchBreakTime ran
    engine::RoutineHandle m_game;
};
