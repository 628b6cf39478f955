#pragma once
// The desktop window and its OpenGL 3.3 core context, made through SDL2 and used through libepoxy.
// The window driver opens one for play and the render benchmark opens a hidden one; both draw with
// GlRenderer into it. Where there is no display SDL's offscreen video driver (EGL on Mesa) gives a
// real context with no window on screen, so screenshots work on a machine without X.

#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

class GlWindow {
  public:
    struct Options {
        std::string title = "gamenight";
        int width = 540;
        int height = 960;
        bool hidden = false;
        bool vsync = true;
    };

    GlWindow() = default;
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Initialises SDL video if needed and makes the window and context current. False, with the
    // reason in Error(), when either cannot be made.
    bool Open(const Options& options);
    void Close();
    bool IsOpen() const { return m_context != nullptr; }
    const std::string& Error() const { return m_error; }

    SDL_Window* Window() const { return m_window; }
    const char* VideoDriver() const;
    // The size of the drawable in pixels, which is what GL renders into (larger than the window on
    // high-density screens).
    void DrawableSize(int& width, int& height) const;
    // True when Swap waits for the display; otherwise the driver paces frames itself.
    bool SwapWaitsForVsync() const;
    void ToggleFullscreen();
    void Swap();
    // Waits until the GPU (llvmpipe's threads) has finished everything drawn so far.
    void Finish();

    // The colour buffer of the last drawn frame as RGBA rows, top row first.
    bool ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height) const;
    // Writes the colour buffer as a PNG; false (with Error()) when it cannot be written.
    bool SavePng(const std::string& path);

  private:
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_ownsVideo = false;
    bool m_fullscreen = false;
    std::string m_error;
};

}  // namespace engine
