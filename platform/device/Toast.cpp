/*
 * Keeps shown toasts in two lists: one that the drawing side empties as it reads, and one that
 * keeps the whole run until a reset.
 */
#include "platform/device/Toast.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/ServicePump.h"

namespace platform {

namespace {
struct State {
    std::vector<Toast::Shown> pending;
    std::vector<Toast::Shown> history;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

bool Toast::Init() {
    return true;
}

void Toast::RunOnUiThread(std::function<void()> step) {
    ServicePump::Post(std::move(step));
}

void Toast::Show(const std::string& text, Duration duration) {
    S().pending.push_back({text, duration});
    S().history.push_back({text, duration});
    engine::Log::Info("toast: {}", text);
}

std::vector<Toast::Shown> Toast::TakePending() {
    // The exchange hands over the queue and leaves an empty one behind, so a toast is taken only
    // once; the history is untouched.
    return std::exchange(S().pending, {});
}

const std::vector<Toast::Shown>& Toast::History() {
    return S().history;
}

void Toast::ResetForTests() {
    S() = State{};
}

}  // namespace platform
