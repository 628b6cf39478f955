#pragma once
// The size of the screen in pixels. The window front end sets it from the window; headless runs keep
// the portrait reference size 1080 x 1920. Cameras, canvases and game code read it.

namespace engine {

class Screen {
  public:
    static constexpr int ReferenceWidth = 1080;
    static constexpr int ReferenceHeight = 1920;

    static int Width() { return s_width; }
    static int Height() { return s_height; }
    // Sizes below 1 pixel are raised to 1, so that aspect ratios stay finite.
    static void SetSize(int width, int height) {
        s_width = width < 1 ? 1 : width;
        s_height = height < 1 ? 1 : height;
    }
    static void ResetSize() { SetSize(ReferenceWidth, ReferenceHeight); }

  private:
    static inline int s_width = ReferenceWidth;
    static inline int s_height = ReferenceHeight;
};

}  // namespace engine
