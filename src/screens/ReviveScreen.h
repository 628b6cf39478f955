#pragma once
// The revive screen, created under the Popup layer when a level is lost: an 8 s count-down bar, a
// retry button that restarts the same level after a rewarded video, and a decline button that
// appears after 2 s. Declining or letting the count-down run out moves on to the next level as after
// a pass. States: counting, paused (while a retry video is in flight), closing (final).
// ReviveScreen2, the fail stage's version, builds on it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

class ReviveScreen : public engine::Component {
  public:
    static constexpr float CountdownDura = 8;
    static constexpr float NoThankDelayDura = 2;

    engine::Animator* Anim = nullptr;
    std::vector<engine::Animator*> SubAnims;
    engine::Image* CountdownBar = nullptr;
    engine::GameObject* BtnNoThank = nullptr;

    void Awake() override;

    void ShowNoThank();
    // End call of the open animation.
    void OnAnimOpen();
    void OnClickNoThank();
    void OnClickRetry();
    virtual void Close();
    // End call of the "Close" animation.
    virtual void OnAnimClose();

    bool IsRetry() const { return m_isRetry; }
    bool IsClose() const { return m_isClose; }
    bool IsRequesting() const { return m_isRequesting; }
    const engine::Tween& Tweener() const { return m_tweener; }

  protected:
    // Each update of the running count-down.
    virtual void OnCountdownUpdate() {}
    // The same level again, after a granted retry.
    void RestartLevel();
    int Level() const { return m_level; }

    bool m_isRetry = false;
    bool m_isClose = false;
    engine::Tween m_tweener;

  private:
    int m_level = 0;
    // A retry video is in flight: the count-down is paused and neither button may act until its
    // callback, so that a second tap cannot ask twice or leave the count-down paused for good.
    bool m_isRequesting = false;
};
