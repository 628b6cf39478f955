#pragma once
// Finger guess: rock, paper, scissors against an opponent's hand, to three lost lives. The start
// button calls OnStartClick; the three choices are 3D objects tapped through their SceneTouch. Each
// throw waits for the player's choice, draws the opponent's, plays both hands and breaks a heart of
// the side that lost it; draws cost nothing. The first side out of hearts decides the level, which
// is reported once through LevelContext.

#include <array>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "gameflow/Level.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class FingerGuessGame : public Level {
  public:
    static constexpr int Lives = 3;
    // Seconds of the throw's phases.
    static constexpr float ReadyDura = 1.15f;
    static constexpr float RevealDura = 0.15f;
    static constexpr float HitDura = 0.5f;
    static constexpr float AfterBreakDura = 1.f;
    static constexpr float DrawDura = 1.15f;
    static constexpr float OutcomeDelay = 0.2f;

    engine::Animator* enemyAnim = nullptr;
    engine::Animator* playerAnim = nullptr;
    // Each heart: child 0 the break effect, child 1 the tinted plate, child 2 the heart's body.
    std::vector<engine::GameObject*> enemyHearts;
    std::vector<engine::GameObject*> playerHearts;
    // The choices in the order rock, scissors, paper.
    std::vector<engine::GameObject*> selectUI;
    engine::GameObject* startUI = nullptr;
    engine::GameObject* winEffect = nullptr;

    int playerSel = -1;
    int enemyLife = Lives;
    int playerLife = Lives;
    int result = -1;
    engine::Vector3 oldHeartScale{1};
    engine::Vector3 oldHeartPos{0};
    std::array<std::string, 3> fingerName{"Rock", "Scissors", "Paper"};

    // Each choice beats the next one, modulo 3: 0 if neither wins, +1 when a beats b, -1 when b beats a.
    static int Compare(int a, int b);

    void Awake() override;
    void PlayConfettiFx() override;

    void OnStartClick();
    void EnableTouch(bool enable);
    void InitHeart();
    void breakHeart(engine::GameObject& heartNode);
    void ShowSuccess();
    void ShowFail();

    // What the last throw drew for the opponent (-1 before the first); for tests and the screens.
    int EnemySel() const { return m_enemySel; }
    bool IsStarted() const { return m_started; }
    // The player may pick: the hands are idle and the choices take taps.
    bool IsChoosing() const { return m_choosing; }

  private:
    engine::Routine PlayGame();
    void PlayBoth(engine::Animator* first, const std::string& firstState, engine::Animator* second,
                  const std::string& secondState);

    bool m_started = false;
    bool m_choosing = false;
    int m_enemySel = -1;
    engine::RoutineHandle m_game;
};
