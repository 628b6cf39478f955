#pragma once
// Candy box pairs: a memory game in two stages against a 30-second clock. Each stage six boxes
// (three pairs, Hezi) fly onto the table in a random order of the slots, open for a moment and
// close; the player taps boxes two at a time, and each pair found sends both candies into the crate.
// Six candies in the crate bring the second set of boxes; twelve win. The start button calls
// OnStartClick; taps are read from the first touch each frame of play and cast into the scene from
// cam. The clock runs from the end of the first preview to the outcome, which is reported once.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "gameflow/Level.h"

namespace engine {
class Animation;
class Camera;
class GameObject;
class Text;
}  // namespace engine
class Hezi;

class TKGame : public Level {
  public:
    static constexpr int Kinds = 6;
    static constexpr int Slots = 6;
    static constexpr int PairsPerStage = 3;
    static constexpr int StageCandies = 2 * PairsPerStage;
    static constexpr int AllCandies = 2 * StageCandies;
    static constexpr float TotalTime = 30.f;
    // Seconds of the steps of the game sequence.
    static constexpr float StartDura = 0.5f;
    static constexpr float FlyInDura = 0.25f;
    static constexpr float PreviewDura = 1.f;
    static constexpr float CrateCloseDura = 0.5f;
    static constexpr float ChangeOverDura = 0.5f;
    static constexpr float BumpDura = 0.25f;
    static constexpr float BumpZ = -1.f;
    static constexpr float OutcomeDelay = 0.2f;

    engine::Text* txtTimer = nullptr;
    engine::Camera* cam = nullptr;
    engine::GameObject* xiangzi = nullptr;
    engine::GameObject* xiangziGroup1 = nullptr;
    engine::GameObject* xiangziGroup2 = nullptr;
    engine::GameObject* heziGroup1 = nullptr;
    engine::GameObject* heziGroup2 = nullptr;
    engine::GameObject* heziInPos = nullptr;
    engine::GameObject* heziOutPos = nullptr;
    engine::GameObject* startUI = nullptr;
    engine::GameObject* winEffect = nullptr;
    engine::Animation* boxAnim = nullptr;
    // For candy kind k (1 to 6), the child of xiangziGroup1 its icon lands on.
    std::vector<int> flyPos{0, 1, 2, 0, 1, 2};

    std::vector<Hezi*> boxs;
    engine::Vector3 xiangziPos{0};
    int flyCount = 0;
    float time = TotalTime;
    // 0 while playing, +1 won, -1 lost (also before the start).
    int result = -1;
    bool startTimer = false;

    Hezi* GetLastHezi() const { return m_lastHezi; }
    void SetLastHezi(Hezi* box) { m_lastHezi = box; }

    void Awake() override;
    void Update() override;
    void PlayConfettiFx() override;

    void ShowTimer();
    void OnStartClick();
    void InitXiangzi(engine::GameObject* group);
    void InitHezi(engine::GameObject* group);
    engine::Vector3 GetTargetPos(int typeID) const;
    void heziFlyin();
    void heziShow();
    void ShowSuccess();
    void ShowFail();

    bool IsStarted() const { return m_started; }
    // 1 or 2 once the sequence has laid out that stage's boxes, else 0.
    int Stage() const { return m_stage; }
    // The player's taps reach the boxes (a stage is being played).
    bool IsTapping() const { return m_tapping; }

  private:
    engine::Routine PlayGame();
    // Casts the first touch into the scene and opens the box it hits.
    void DetectTap();
    // Steps 1 to 10 of the sequence: both stages, left as soon as the level is decided.
    engine::Routine PlayStages();
    void PlayCrate(const char* clip);

    Hezi* m_lastHezi = nullptr;
    bool m_started = false;
    bool m_tapping = false;
    int m_stage = 0;
    int m_shownCount = -1;
    char m_shown[16] = {};
};
