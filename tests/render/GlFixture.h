#pragma once
// An engine with a hidden 270 x 480 GL window on SDL's offscreen driver (when there is no display)
// and the window renderer added on request. Tests skip where no GL context can be made.

#include <gtest/gtest.h>

#include <cstdlib>

#include "EngineFixture.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Screen.h"

class GlFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::GlWindow::Options o;
        o.hidden = true;
        o.vsync = false;
        o.width = 270;
        o.height = 480;
        if (!m_window.Open(o)) GTEST_SKIP() << "no OpenGL context: " << m_window.Error();
        m_window.DrawableSize(m_width, m_height);
        engine::Screen::SetSize(m_width, m_height);
    }
    void TearDown() override {
        if (m_renderer) m_renderer->Shutdown();
        engine.reset();
        m_window.Close();
        engine::Screen::ResetSize();
        EngineFixture::TearDown();
    }
    engine::GlRenderer& AddRenderer() {
        m_renderer = &engine->AddSystem<engine::GlRenderer>(*engine);
        return *m_renderer;
    }

    engine::GlWindow m_window;
    engine::GlRenderer* m_renderer = nullptr;
    int m_width = 0, m_height = 0;
};
