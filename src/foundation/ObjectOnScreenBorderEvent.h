#pragma once
// Tells the scene when its object crosses the edge of the main camera's view: inside means its
// viewport x and y both lie within BorderMargin of the edges (inclusive). Each change raises
// onInBorder or onOutBorder; in the first frame it can judge (a main camera exists) it also
// announces its state once more, so a listener always hears where the object starts.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PersistentCall.h"

class ObjectOnScreenBorderEvent : public engine::Component {
  public:
    std::vector<engine::PersistentCall> onInBorder;
    std::vector<engine::PersistentCall> onOutBorder;
    float BorderMargin = 0;  // a fraction of the view
    bool m_isInBorder = false;
    bool m_inited = false;

    void Start() override;
    void Update() override;

  private:
    void Raise(bool inside);
    engine::Transform* m_trans = nullptr;
};
