#pragma once
// Guess the box: a shell game. Curtains stand in a row over the parts of a key and a doll; after one
// press the curtains show what they hide, cover it and shuffle (CurtainParents). A tapped curtain
// opens (Curtain): a key part flies into its slot of the key display and the curtains shuffle again,
// the doll wins and the level is lost. With every slot filled the camera moves to the door, the
// assembled key goes into the lock and the door opens: the level is won. The content's animations
// drive it all; their events call the operations below.

#include <vector>

#include "gameflow/Level.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class CurtainParents;
class UIGuessTheBox;

class GuessTheBoxLevel : public LevelCommon {
  public:
    // Seconds from the last key part to the camera leaving for the door.
    static constexpr float DoorDelay = 1.f;
    // Seconds from a key part landing (or an empty curtain closing) to the next shuffle.
    static constexpr float ReshuffleDelay = 0.2f;

    engine::Animator* DoorAnim = nullptr;
    engine::Animator* CameraAnim = nullptr;
    CurtainParents* curtainParents = nullptr;
    UIGuessTheBox* UI = nullptr;
    engine::Animator* DollAnim = nullptr;
    bool IsOpeningBox = false;
    std::vector<engine::GameObject*> KeyUIs;
    float KeyPickDura = 0.3f;
    engine::GameObject* DoorKeyParent = nullptr;
    engine::GameObject* KeyUi = nullptr;

    bool IsComplete() const { return m_complete; }

    void Awake() override;

    void OnPress();
    void OnKeyPartMoveEnd();
    void AutoShuffle();
    void CheckComplete();
    void OnCameraExit();
    void OpenDoorAnimFinish();
    void OnDollWin();

  private:
    void HideHint();
    engine::Routine DoorSequence();

    bool m_complete = false;
};
