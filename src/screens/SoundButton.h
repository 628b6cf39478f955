#pragma once
// A stand-alone sound switch: a button whose image shows whether sound is on, and whose click turns
// it on or off. Its refresh and toggle are also the settings screen's.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

class SoundButton : public engine::Component {
  public:
    engine::Image* img = nullptr;
    std::string onSprite;
    std::string offSprite;

    void Start() override;
    void OnEnable() override;
    void Toggle();

    // Applies the stored sound switch to the listener volume and shows it on image.
    static void Refresh(engine::Image* image, const std::string& on, const std::string& off);
    // Flips sound between the two volumes the switch knows; a volume set elsewhere (neither 0 nor 1)
    // is left alone, and only the refresh then applies the stored switch.
    static void Toggle(engine::Image* image, const std::string& on, const std::string& off);

  private:
    bool m_started = false;
};
