#pragma once
// A button that offers a rewarded video: it shines and can be pressed while a video for its
// placement is ready, and shows a loading mark otherwise, checking twice a second.

#include "ads/AdPlacement.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class VideoButton : public engine::Component {
  public:
    static constexpr float CheckInterval = 0.5f;

    AdPlacement Placement = AdPlacement::Coin;
    engine::Button* Button = nullptr;
    engine::GameObject* Shine = nullptr;
    engine::GameObject* Loading = nullptr;
    engine::Text* NumText = nullptr;

    bool m_enable = false;
    float m_lastCheckVideoTime = 0;

    void Start() override;
    void Update() override;

    void Refresh(bool force);
    void Enable(bool force);
    void Disable(bool force);
    bool IsEnable() const { return m_enable; }
    void SetNum(int num);

  private:
    void Apply(bool enable);
};
