/*
 * Owns an SDL window with its GL context, from opening through swapping to reading the picture
 * back. Open goes through video, attributes, window, context and version check in that order, and
 * each failure leaves a message in m_error. Close undoes whatever was reached, so it serves failed
 * opens, reopening and the destructor alike. The other methods check for a window or context
 * first, so calling them while closed does nothing or reports failure.
 */
#include "engine/render/GlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace engine {

GlWindow::~GlWindow() {
    Close();
}

bool GlWindow::Open(const Options& o) {
    Close();
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            m_error = std::string("SDL video: ") + SDL_GetError();
            return false;
        }
        // Remembered so that Close shuts video down only if this window started it, not when other
        // code had it running.
        m_ownsVideo = true;
    }
#ifdef __EMSCRIPTEN__
    // The browser's WebGL 2: an OpenGL ES 3.0 context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    const int kNeededVersion = 30;
#else
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    const int kNeededVersion = 33;
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    m_window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                o.height, flags);
    if (!m_window) {
        // The text is taken before Close, whose own SDL calls could replace the last error.
        m_error = std::string("SDL window: ") + SDL_GetError();
        Close();
        return false;
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        m_error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    // epoxy reports the version as major * 10 + minor and needs a current context to do so. A
    // needed 33 is printed as 33 / 10 = 3 and 33 % 10 = 3, giving "3.3".
    if (epoxy_gl_version() < kNeededVersion) {
        m_error = "OpenGL " + std::to_string(kNeededVersion / 10) + "." + std::to_string(kNeededVersion % 10) +
                  " is not available (got " + std::to_string(epoxy_gl_version()) + ")";
        Close();
        return false;
    }
    // Adaptive vsync first, then plain; drivers without either (offscreen) run unthrottled.
    if (o.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    // Set explicitly, as a new context may start with a different interval.
    if (!o.vsync) SDL_GL_SetSwapInterval(0);
    Log::Info("window: {} video, {} ({}), vsync {}", VideoDriver(),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)), SDL_GL_GetSwapInterval());
    return true;
}

void GlWindow::Close() {
    // The context goes before its window, and video last. Clearing each member makes a second
    // Close harmless.
    if (m_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    m_context = nullptr;
    if (m_window) SDL_DestroyWindow(m_window);
    m_window = nullptr;
    if (m_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_ownsVideo = false;
}

// SDL returns null while video is not initialised; the fallback keeps callers able to build a
// string from the result.
const char* GlWindow::VideoDriver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "no";
}

// Adaptive vsync has interval -1, so the test is for nonzero rather than positive.
bool GlWindow::SwapWaitsForVsync() const {
    // The offscreen driver accepts a swap interval but has no display to wait for.
    return m_context && SDL_GL_GetSwapInterval() != 0 && std::string(VideoDriver()) != "offscreen";
}

void GlWindow::DrawableSize(int& width, int& height) const {
    // Without a window the size stays 0 x 0, which ReadPixels takes as nothing to read.
    width = height = 0;
    if (m_window) SDL_GL_GetDrawableSize(m_window, &width, &height);
}

void GlWindow::ToggleFullscreen() {
    if (!m_window) return;
    m_fullscreen = !m_fullscreen;
    SDL_SetWindowFullscreen(m_window, m_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void GlWindow::Swap() {
    if (m_window) SDL_GL_SwapWindow(m_window);
}

void GlWindow::Finish() {
    if (m_context) glFinish();
}

// Call it after drawing and before Swap, because the back buffer's contents are undefined once
// swapped.
bool GlWindow::ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height) const {
    if (!m_context) return false;
    DrawableSize(width, height);
    if (width <= 0 || height <= 0) return false;
    size_t row = size_t(width) * 4;
    rgba.resize(row * size_t(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL_BACK names a buffer of the screen, so framebuffer 0 has to be bound here.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL's rows start at the bottom; PNG's at the top.
    std::vector<unsigned char> swap(row);
    // Swaps rows from the outside in. With height 5, rows 0 and 4 trade places, then 1 and 3, and
    // row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        unsigned char* a = rgba.data() + size_t(y) * row;
        unsigned char* b = rgba.data() + size_t(height - 1 - y) * row;
        std::copy(a, a + row, swap.data());
        std::copy(b, b + row, a);
        std::copy(swap.data(), swap.data() + row, b);
    }
    // The picture is opaque whatever alpha the blending left in the buffer.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

bool GlWindow::SavePng(const std::string& path) {
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    if (!ReadPixels(rgba, w, h)) {
        m_error = "no frame to read";
        return false;
    }
    if (!stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4)) {
        m_error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
