#pragma once
// One candy box of candy box pairs: a box with a lid and a candy icon inside. The game (TKGame) lays
// it out and calls FlyIn, Show and, when the player taps it, Open. The pairing rule lives here: the
// second box opened is compared with the game's lastHezi; a pair sends both icons along a
// Catmull-Rom curve into the crate and both boxes leave the table, a miss closes both again.
// Lid clips: "CandyBox_Open" and "CandyBox_Close" on the first clip player of the box.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine
class TKGame;

class Hezi : public engine::Component {
  public:
    // Seconds of the lid's moves and of the preview.
    static constexpr float OpenDura = 0.25f;
    static constexpr float PreviewHoldDura = 0.6f;
    static constexpr float CloseDura = 0.15f;
    // A matched box waits for its icon to be on its way before the lid shuts.
    static constexpr float IconLeaveDura = 0.3f;
    static constexpr float IconFlyDura = 0.5f;
    // Every icon flies through this point above the middle of the table on its way to the crate.
    static engine::Vector3 IconWayPoint() { return {0.7f, 0.05f, 0.f}; }

    engine::GameObject* icon = nullptr;
    float flyTime = 0.25f;
    int typeID = 1;
    engine::Animation* anim = nullptr;
    TKGame* game = nullptr;
    bool hasFly = false;
    bool clickAble = false;
    engine::Vector3 iconStarPos{0};

    const engine::Vector3& GetTargetPos() const { return m_targetPos; }
    void SetTargetPos(const engine::Vector3& pos) { m_targetPos = pos; }
    const engine::Vector3& GetStartPos() const { return m_startPos; }
    void SetStartPos(const engine::Vector3& pos) { m_startPos = pos; }

    void Awake() override;

    void Init(TKGame& tkGame);
    void FlyIn();
    void FlyOut();
    void Show();
    void Open();
    void Close();
    void FlyIcon();

  private:
    engine::Routine Preview();
    engine::Routine Opening();
    engine::Routine Closing();
    void PlayClip(std::string_view clip);
    void FlyTo(const engine::Vector3& world);

    engine::Vector3 m_targetPos{0};
    engine::Vector3 m_startPos{0};
    engine::Transform* m_iconParent = nullptr;
    bool m_awake = false;
};
