#pragma once
// Sizes the interface strip that stands behind the bottom banner from the banner metrics of the
// advertising configuration: its height is the banner height plus the top and bottom margins. The
// first instance becomes Instance and keeps its BannerCanvas across scene loads; a later instance
// removes its own BannerCanvas and leaves the first strip in place.

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

class UIBanner : public engine::Component {
  public:
    static UIBanner* Instance;

    engine::GameObject* BannerCanvas = nullptr;
    engine::RectTransform* Banner = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void ResetSize();
    // The banner height becomes 35 whatever the asset says; the argument is not used.
    void ResetSize(int pd);
    engine::Routine UpdateSize();
    static float GetDeviceScale() { return 1; }

  private:
    engine::RoutineHandle m_resize;
};
