#include "WindowDriver.h"

#include <SDL.h>
#include <malloc.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "AppOptions.h"
#include "RunStats.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/AudioOutput.h"
#include "engine/render/DynamicResolution.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Screen.h"
#include "engine/render/UIPainter.h"
#include "minigames/common/TextLabelProbe.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/device/Toast.h"

namespace app {

namespace {

// Feeds SDL's mouse, wheel, touch and key events to the engine as the phone's pointers and keys.
class EventPump {
  public:
    EventPump(engine::Engine& engine, engine::GlWindow& window) : m_engine(engine), m_window(window) {}

    // False once the window was closed.
    bool Poll() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e);
        return !m_closed;
    }

  private:
    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                m_closed = true;
                m_engine.Quit();
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F11 ||
                    (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))
                    m_window.ToggleFullscreen();
                else if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    engine::Input::Back();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                if (PressOnAd(Mouse(e.button.x, e.button.y))) break;
                engine::Input::Press(engine::Input::MouseId, Mouse(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    engine::Input::Release(engine::Input::MouseId, Mouse(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                engine::Input::Move(engine::Input::MouseId, Mouse(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                engine::Input::Scroll(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -float(e.wheel.y)
                                                                                  : float(e.wheel.y));
                break;
            case SDL_FINGERDOWN:
                if (PressOnAd(Touch(e.tfinger.x, e.tfinger.y))) break;
                engine::Input::Press(FingerId(e.tfinger.fingerId), Touch(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                engine::Input::Move(FingerId(e.tfinger.fingerId), Touch(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                engine::Input::Release(FingerId(e.tfinger.fingerId), Touch(e.tfinger.x, e.tfinger.y));
                break;
            default:
                break;
        }
    }

    // A playing ad covers the screen and takes every press: one on its close button ends it.
    static bool PressOnAd(const engine::Vector2& at) {
        auto ad = platform::AdMediationSdk::CurrentShownAd();
        if (!ad) return false;
        float x, y, r;
        float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
        engine::UIPainter::PanelCloseButton(w, h, x, y, r);
        float dx = at.x - x, dy = (h - at.y) - y;
        if (dx * dx + dy * dy <= r * r * 1.5f) ad->Close();
        return true;
    }

    // Window coordinates (top-left origin, window units) to drawable pixels from the bottom-left.
    engine::Vector2 Mouse(int x, int y) const {
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(m_window.Window(), &ww, &wh);
        m_window.DrawableSize(dw, dh);
        float sx = ww > 0 ? float(dw) / float(ww) : 1.f, sy = wh > 0 ? float(dh) / float(wh) : 1.f;
        return {float(x) * sx, float(dh) - float(y) * sy};
    }
    // Touches come normalised to the window.
    engine::Vector2 Touch(float x, float y) const {
        int dw = 1, dh = 1;
        m_window.DrawableSize(dw, dh);
        return {x * float(dw), (1 - y) * float(dh)};
    }
    // SDL's finger ids are 64-bit and arbitrary; the engine's are small non-negative ints, so that
    // they never meet the mouse's id.
    static int FingerId(SDL_FingerID id) { return int(uint64_t(id) & 0x3fffffff); }

    engine::Engine& m_engine;
    engine::GlWindow& m_window;
    bool m_closed = false;
};

// SDL falls back to its offscreen driver where no display answers, and the game would then play
// unseen: only an explicit SDL_VIDEODRIVER renders without a display.
bool CheckDisplay() {
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    bool explicitDriver = requested && *requested;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (explicitDriver) return true;  // the window reports the driver's own error
        std::cerr << "gamenight: there is no display to open a window on (" << SDL_GetError()
                  << "); run with --headless, or with SDL_VIDEODRIVER=offscreen (or under xvfb-run -a) to "
                     "render without a display\n";
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    if (explicitDriver || (name != "offscreen" && name != "dummy")) return true;
    std::cerr << "gamenight: there is no display to open a window on; run with --headless, or with "
                 "SDL_VIDEODRIVER=offscreen (or under xvfb-run -a) to render without a display\n";
    return false;
}

// One run in the window: opened, then one frame at a time (the desktop loops over them, the
// browser calls them when it is ready to show one), then closed.
class WindowRun {
  public:
    WindowRun(engine::Engine& engine, const AppOptions& options, std::function<bool()> done, RunStats* stats)
        : m_engine(engine), m_options(options), m_done(std::move(done)), m_stats(stats), m_events(engine, m_window) {}

    // 0 once the window is open, else the exit code (the reason is on standard error).
    int Open() {
#ifndef __EMSCRIPTEN__
        // The GL driver (llvmpipe above all) allocates and frees large blocks every frame; by
        // default glibc maps and unmaps each of them and trims the heap after, and the page faults
        // of touching them anew cost a good share of a frame. Kept in the heap, the same pages serve
        // frame after frame.
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
        // Touches and the mouse arrive once each, not mirrored into each other.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_Init(SDL_INIT_EVENTS) != 0) {
            std::cerr << "gamenight: SDL: " << SDL_GetError() << "\n";
            return 1;
        }
        if (!CheckDisplay()) {
            SDL_Quit();
            return 1;
        }
        engine::GlWindow::Options wo;
        wo.width = m_options.width;
        wo.height = m_options.height;
        if (!m_window.Open(wo)) {
            std::cerr << "gamenight: cannot open a window: " << m_window.Error()
                      << " (SDL_VIDEODRIVER=offscreen renders without a display)\n";
            SDL_Quit();
            return 1;
        }
        int width = 0, height = 0;
        m_window.DrawableSize(width, height);
        engine::Screen::SetSize(width, height);

        m_renderer = &m_engine.AddSystem<engine::GlRenderer>(m_engine);
        m_renderer->SetLabelProbe(TextLabelProbe);
        m_audio.Open();
        m_ticksPerSecond = double(SDL_GetPerformanceFrequency());
        m_last = SDL_GetPerformanceCounter();
#ifdef __EMSCRIPTEN__
        m_pace = false;  // the browser shows a frame when the display is ready for one
#else
        // Without a display's vsync, frames are paced to 60 a second: the clock follows real time,
        // so a run of N frames covers the same game time as on a screen (and a screenshot shows
        // the same).
        m_pace = !m_window.SwapWaitsForVsync();
#endif
        // A run that ends on a screenshot after N frames steps the clock by exactly 1/60 s a frame,
        // so that the picture shows the moment it was asked for even when a loaded machine draws
        // slower.
        m_fixedStep = m_options.frames && !m_options.screenshot.empty();
        // The 3D scene's resolution follows the frames' work, unless the command line fixes it;
        // such a screenshot is at full resolution unless asked otherwise, so that it does not
        // depend on the machine's speed either.
        if (m_options.sceneScale)
            m_resolution.Fix(*m_options.sceneScale);
        else if (m_fixedStep)
            m_resolution.Fix(1);
        return 0;
    }

    // One frame; false once it was the run's last.
    bool Frame() {
        bool open = m_events.Poll();
        int width = 0, height = 0;
        m_window.DrawableSize(width, height);
        engine::Screen::SetSize(width, height);

        if (m_stats) m_stats->BeginFrame();
        const uint64_t frameStart = SDL_GetPerformanceCounter();
        m_renderer->SetSceneScale(m_resolution.Scale());
        m_engine.Frame(m_dt);
        if (auto* sound = m_engine.GetSystem<engine::AudioSystem>()) m_audio.Submit(*sound);
        if (auto ad = platform::AdMediationSdk::CurrentShownAd()) {
            char detail[64];
            std::snprintf(detail, sizeof detail, "Closes in %d s", int(ad->RemainingSeconds() + 0.999));
            bool video = ad->Format == platform::AdSdkFormat::RewardedVideo;
            m_renderer->ShowPanel(video ? "Rewarded video" : "Advertisement", detail, true);
        } else {
            m_renderer->HidePanel();
        }
        for (const platform::Toast::Shown& t : platform::Toast::TakePending())
            m_renderer->ShowToast(t.text, t.duration == platform::Toast::Duration::Long ? 3.5f : 2.f);
        ++m_frames;
        bool last = !open || m_engine.QuitRequested() || (m_done && m_done()) ||
                    (m_options.frames && m_frames >= *m_options.frames);
        if (last && !m_options.screenshot.empty()) {
            if (m_window.SavePng(m_options.screenshot)) {
                engine::Log::Info("screenshot written to {}", m_options.screenshot);
            } else {
                std::cerr << "gamenight: screenshot failed: " << m_window.Error() << "\n";
                m_code = 1;
            }
        }
        // A swap that waits for the display is not work; a paced frame's work ends when the
        // drawing has.
        uint64_t workEnd = SDL_GetPerformanceCounter();
        m_window.Swap();
        // Paced frames wait for the drawing to end, so that it does not pile up behind the clock
        // and the frame time measures the whole frame.
        if (m_pace) {
            m_window.Finish();
            workEnd = SDL_GetPerformanceCounter();
        }
        if (m_stats) {
            m_stats->EndFrame();
            m_stats->AddSceneScale(m_renderer->SceneScale());
        }
        m_resolution.AddFrame(double(workEnd - frameStart) * 1000.0 / m_ticksPerSecond);
        return !last;
    }

    // Measures the frame that has passed, for the next one's clock (paced where nothing waits).
    void Advance() {
        constexpr double kFrameSeconds = 1.0 / 60.0;
        uint64_t now = SDL_GetPerformanceCounter();
        if (m_pace) {
            double spent = double(now - m_last) / m_ticksPerSecond;
            if (spent < kFrameSeconds) SDL_Delay(Uint32((kFrameSeconds - spent) * 1000.0));
            while (double(SDL_GetPerformanceCounter() - m_last) / m_ticksPerSecond < kFrameSeconds) {
            }
            now = SDL_GetPerformanceCounter();
        }
        m_dt = m_fixedStep ? float(kFrameSeconds) : float(double(now - m_last) / m_ticksPerSecond);
        m_last = now;
    }

    // Closes the window; the run's exit code.
    int Close() {
        m_audio.Close();
        m_renderer->Shutdown();
        m_window.Close();
        SDL_Quit();
        return m_code;
    }

  private:
    engine::Engine& m_engine;
    const AppOptions& m_options;
    std::function<bool()> m_done;
    RunStats* m_stats;
    engine::GlWindow m_window;
    EventPump m_events;
    engine::GlRenderer* m_renderer = nullptr;
    engine::AudioOutput m_audio;
    engine::DynamicResolution m_resolution;
    double m_ticksPerSecond = 1;
    uint64_t m_last = 0;
    float m_dt = 1.f / 60.f;  // the first frame has no previous one to measure from
    bool m_pace = false;
    bool m_fixedStep = false;
    int64_t m_frames = 0;
    int m_code = 0;
};

#ifdef __EMSCRIPTEN__
// The browser's frame loop calls this once a frame. The run ends in exit: the page's main has
// long returned to the browser.
void WebFrame(void* self) {
    auto* run = static_cast<WindowRun*>(self);
    if (run->Frame()) {
        run->Advance();
        return;
    }
    emscripten_cancel_main_loop();
    // Every commit of the store is already made (the web build commits at each frame's end).
    std::exit(run->Close());
}
#endif

}  // namespace

int RunWindow(engine::Engine& engine, const AppOptions& options, const std::function<bool()>& done,
              RunStats* stats) {
#ifdef __EMSCRIPTEN__
    // The browser asks for each frame when it is ready to show one; a loop of our own would never
    // let it draw. The call does not return, and what the frames use must outlive this stack
    // (emscripten gives it back as it leaves): the run, like the caller's engine, is on the heap.
    auto* run = new WindowRun(engine, options, done, stats);
    if (int code = run->Open()) return code;
    emscripten_set_main_loop_arg(&WebFrame, run, 0, 1);
    return 0;
#else
    WindowRun run(engine, options, done, stats);
    if (int code = run.Open()) return code;
    while (run.Frame()) run.Advance();
    return run.Close();
#endif
}

}  // namespace app
