#pragma once
// The player's hammer. A strike (Hit) shows it, moves it over the struck hole in MoveDura and swings
// it down there; the end of the down swing (its animation calls DeactivateHammer) lands the blow on
// the hole and hides the hammer again. One strike at a time: IsHiting until it has landed.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Renderer;
class Transform;
}  // namespace engine
class DollHole;

class Hammer : public engine::Component {
  public:
    // The object moved to the struck hole (its transform).
    engine::GameObject* HammerParent = nullptr;
    engine::Animator* HammerAnim = nullptr;
    // The hammer's mesh: it and the parts drawn below it show only while striking.
    engine::Renderer* HammerRenderer = nullptr;
    float MoveDura = 0.2f;

    bool IsHiting() const { return m_isHiting; }
    const DollHole* StruckHole() const { return m_DollHole; }

    void Awake() override;
    void Hit(DollHole& dollHole, const engine::Transform& point);
    void DeactivateHammer();

  private:
    void ShowRenderer(bool show);

    std::vector<engine::Renderer*> m_parts;
    bool m_isHiting = false;
    DollHole* m_DollHole = nullptr;
};
