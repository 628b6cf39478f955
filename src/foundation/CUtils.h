#pragma once
// Small UI helpers.

namespace engine {
class Image;
}

class CUtils {
  public:
    // Keeps the image's colour and sets its alpha.
    static void SetOpacity(engine::Image& image, float opacity);
};
