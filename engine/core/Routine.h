#pragma once
// Resumable routines on C++20 coroutines, hosted by a component:
//
//   engine::Routine Blink() {
//       co_await engine::WaitSeconds(0.5f);   // scaled game time, held by a time scale of 0
//       co_await engine::NextFrame();
//       co_await engine::WaitUntil([this] { return m_ready; });
//       co_await SubSteps();                  // another Routine runs inline until it ends
//   }
//   m_blink = StartRoutine(Blink());
//
// A routine runs synchronously up to its first wait when started. Waits resume in the routines step
// of a later frame (end-of-frame waits in the same frame's last step). A routine stops when its host
// is destroyed (from the moment Destroy marks it) or switched off, or by StopRoutine; stopping never
// resumes it again.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/ObjectHandle.h"

namespace engine {

struct RoutineState;

enum class WaitKind : uint8_t { None, Frames, ScaledSeconds, RealSeconds, Until, EndOfFrame };

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(m_handle, {}); }
    bool Valid() const { return bool(m_handle); }

    // Awaiting a Routine from another routine runs it inline, in the same host.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume();

private:
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

// Shared by a routine and the routines it awaits; owned by the engine's routine scheduler.
struct RoutineState {
    uint64_t id = 0;
    ObjectHandle<Object> host;  // the hosting component
    Routine::Handle root;
    Routine::Handle leaf;  // the innermost routine, the one to resume
    WaitKind wait = WaitKind::None;
    double until = 0;        // time or frame to resume at
    uint64_t minFrame = 0;   // timed waits last at least until this frame
    std::function<bool()> predicate;
    bool stopped = false;
    bool running = false;
};

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Awaitables. Each records its wait in the routine's state and suspends.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
struct WaitFrames : WaitBase {
    int frames;
    explicit WaitFrames(int n) : frames(n < 1 ? 1 : n) {}
    void await_suspend(Routine::Handle h) const;
};
struct NextFrame : WaitFrames {
    NextFrame() : WaitFrames(1) {}
};
struct WaitSeconds : WaitBase {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
};
struct WaitRealSeconds : WaitBase {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
};
struct WaitUntil : WaitBase {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h);
};
struct WaitEndOfFrame : WaitBase {
    void await_suspend(Routine::Handle h) const;
};

}  // namespace engine
