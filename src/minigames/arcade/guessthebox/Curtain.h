#pragma once
// One curtain of the row. A tap on its collider (a BoxColliderButton bound to OnClick) lifts it
// ("Open" on its own animator, which runs only while it opens; the row's animator holds still
// meanwhile). Its animation calls OnAnimOpen when it is up, and OnAnimEventNonParam at its end.
// What it hides sits under ObjectParent: a key part (child 0), lifted out and flown to slot KeyIndex
// of the key display; or, on the curtain whose DollAnim is set, the doll, which wins.

#include "engine/core/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class GuessTheBoxLevel;

class Curtain : public engine::Component {
  public:
    engine::Animator* Anim = nullptr;
    GuessTheBoxLevel* Level = nullptr;
    engine::GameObject* ObjectParent = nullptr;
    engine::GameObject* ObjectTarget = nullptr;
    float MoveOutDura = 0.3f;
    engine::Animator* DollAnim = nullptr;
    int KeyIndex = 0;
    bool m_hasItem = true;
    bool m_currentHasItem = false;

    bool IsDollCurtain() const { return DollAnim != nullptr; }

    void Awake() override;

    void OnClick();
    void OnAnimOpen();
    void OnAnimEventNonParam();

  private:
    void Reveal();
    void SendKeyPartToSlot();
};
