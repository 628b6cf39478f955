#pragma once
// Spin lock: a box shut by two combination locks of three number wheels each, against a 30 s clock
// that starts with the first swipe. The note in the player's hand shows three symbols; swiping a
// wheel down or up turns it one step (0.5 s, while that wheel takes no other swipe). Once the first
// lock's wheels show the note's symbols it opens, the camera travels to the second lock and the note
// shows three more; matching those opens the box. The start button calls OnStartClick; the wheels
// take their swipes through their SceneTouch. The outcome is reported once through LevelContext.

#include <array>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "gameflow/Level.h"

namespace engine {
class Animation;
class Camera;
class GameObject;
class Image;
class Text;
class Transform;
struct PointerEventData;
}  // namespace engine

class SpinLockGame : public Level {
  public:
    static constexpr int Wheels = 6;
    static constexpr int Values = 6;
    static constexpr float TimeLimit = 30.f;
    static constexpr float StepDegrees = 30.f;
    static constexpr float TurnDura = 0.5f;
    static constexpr float CameraDura = 0.5f;
    static constexpr float TravelDura = 0.75f;
    static constexpr float PaperDura = 0.5f;
    static constexpr float PaperFlipDura = 0.35f;
    static constexpr float OpenDura = 2.5f;
    static constexpr float OutcomeDelay = 0.5f;
    static constexpr float PlayFov = 30.f;
    static constexpr float OverviewFov = 60.f;
    static constexpr float HintLowY = -150.f;
    static constexpr float HintDura = 1.f;

    engine::Text* txtTimer1 = nullptr;
    engine::Text* txtTimer2 = nullptr;
    engine::GameObject* startUI = nullptr;
    // Wheels 0-2 belong to the first lock, 3-5 to the second.
    std::vector<engine::GameObject*> numb;
    // The wheels' swipe targets, each named by its wheel's index ("0" ... "5").
    std::vector<engine::GameObject*> numbTrig;
    // Symbol objects named by their value ("0" ... "5"); children 0-5 are also the note's six places.
    engine::GameObject* symbols = nullptr;
    engine::GameObject* camPosStart = nullptr;
    engine::GameObject* camPosStep1 = nullptr;
    engine::GameObject* camPosStep = nullptr;
    engine::GameObject* camPosStep2 = nullptr;
    engine::Camera* cam = nullptr;
    engine::GameObject* paper = nullptr;
    engine::Image* guideFinger = nullptr;
    engine::GameObject* winEffect = nullptr;
    engine::Animation* lockAnim1 = nullptr;
    engine::Animation* lockAnim2 = nullptr;

    std::array<int, Wheels> target{};
    std::array<int, Wheels> set{};
    float time = TimeLimit;
    // 0 while playing, +1 won, -1 lost on time (and before the start).
    int result = -1;
    bool startTimer = false;
    bool interacting = false;
    // The six symbol copies on the note, in wheel order.
    std::vector<engine::GameObject*> showsymbols;

    // Where the note is held in the hand, relative to its parent.
    static const engine::Vector3 HandPosition;
    static const engine::Vector3 HandAngles;
    // The pose the note turns through on the way to the second lock.
    static const engine::Vector3 FlipAngles;

    void Awake() override;
    void Update() override;
    void PlayConfettiFx() override;

    void ShowTimer();
    void OnStartClick();
    void OnDragBegin(const engine::PointerEventData& eventData);
    void OnDrag(const engine::PointerEventData& eventData);
    void OnDragEnd(engine::GameObject& dragged, const engine::PointerEventData& eventData);
    void initSymbols();
    void ShowSymbos(int step);
    void ShowSuccess();
    void ShowFail();

    // The number an object's name spells ("3"), or -1 when it spells none in [0, limit): how wheels'
    // swipe targets and symbols are named.
    static int NameNumber(const engine::GameObject& go, int limit);

    bool IsStarted() const { return m_started; }
    // The wheel is turning from one value to the next (it takes no swipe until it stops).
    bool IsTurning(int wheel) const;

  private:
    engine::Routine PlayGame();
    engine::Routine FingerHint(bool variantA);
    bool Matches(int first) const;
    void TurnWheel(int wheel, bool down);
    static void HidePanelOf(engine::Text* text);
    static void OpenLock(engine::Animation* lock);
    void MoveCamera(engine::GameObject* mark, float fov);

    bool m_started = false;
    std::array<bool, Wheels> m_turning{};
    engine::Vector3 m_paperPosition{0};
    engine::Vector3 m_paperAngles{0};
};
