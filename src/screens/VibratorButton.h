#pragma once
// A stand-alone vibration switch: a button whose image shows whether vibration is on, and whose
// click turns it on or off. Its refresh and toggle are also the settings screen's.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

class VibratorButton : public engine::Component {
  public:
    engine::Image* img = nullptr;
    std::string onSprite;
    std::string offSprite;

    void Start() override;
    void OnEnable() override;
    void Toggle();

    static void Refresh(engine::Image* image, const std::string& on, const std::string& off);
    static void Toggle(engine::Image* image, const std::string& on, const std::string& off);

  private:
    bool m_started = false;
};
