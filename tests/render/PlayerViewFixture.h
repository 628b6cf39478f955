#pragma once
// The real game in a hidden GL window of a chosen size, driven headless as ScreensFixture does, so
// that a test can look at what a player sees at a given moment: pixels read back from the drawn
// frame, and, with GAMENIGHT_SHOT_DIR set, the frame written there as a PNG to look at by eye.
// Skipped where no GL context can be made.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../screens/ScreensFixture.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Screen.h"
#include "minigames/common/TextLabelProbe.h"

class PlayerViewFixture : public ScreensFixture {
  protected:
    void OpenWindow(int width, int height) {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::GlWindow::Options o;
        o.hidden = true;
        o.vsync = false;
        o.width = width;
        o.height = height;
        if (!m_window.Open(o)) GTEST_SKIP() << "no OpenGL context: " << m_window.Error();
        m_window.DrawableSize(m_width, m_height);
        engine::Screen::SetSize(m_width, m_height);
    }
    void TearDown() override {
        if (m_renderer) m_renderer->Shutdown();
        m_renderer = nullptr;
        engine.reset();
        m_window.Close();
        engine::Screen::ResetSize();
        ScreensFixture::TearDown();
    }

    // The main scene with the window renderer drawing it.
    GamePlay& StartDrawnGame(int levelNum = 1) {
        GamePlay& game = StartGame(levelNum);
        m_renderer = &engine->AddSystem<engine::GlRenderer>(*engine);
        m_renderer->SetLabelProbe(TextLabelProbe);
        return game;
    }

    // Draws one more frame and reads it back (rows from the top); writes it as name.png when
    // GAMENIGHT_SHOT_DIR names a folder.
    void Capture(const std::string& name) {
        Step(1);
        int w = 0, h = 0;
        ASSERT_TRUE(m_window.ReadPixels(m_pixels, w, h));
        m_shotWidth = w;
        m_shotHeight = h;
        if (const char* dir = std::getenv("GAMENIGHT_SHOT_DIR")) {
            std::filesystem::create_directories(dir);
            m_window.SavePng((std::filesystem::path(dir) / (name + ".png")).string());
        }
    }
    // The colour at x from the left and y from the top of the last capture.
    std::array<int, 3> Pixel(int x, int y) const {
        size_t i = (size_t(y) * size_t(m_shotWidth) + size_t(x)) * 4;
        return {m_pixels[i], m_pixels[i + 1], m_pixels[i + 2]};
    }

    engine::GlWindow m_window;
    engine::GlRenderer* m_renderer = nullptr;
    int m_width = 0, m_height = 0;
    std::vector<unsigned char> m_pixels;
    int m_shotWidth = 0, m_shotHeight = 0;
};
