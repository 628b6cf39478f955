#pragma once
// Keeps its object facing the same way as a camera (a sprite or a label that always reads straight):
// AlignToCamera, or the main camera when none is set, which it then keeps.

#include "engine/core/Component.h"

namespace engine {
class Camera;
}

class AlignToView : public engine::Component {
  public:
    engine::Camera* AlignToCamera = nullptr;

    void Update() override;

  private:
    bool m_keptMain = false;  // AlignToCamera is the main camera found, not one the content set
};
