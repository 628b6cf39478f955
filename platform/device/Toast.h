#pragma once
// The stand-in of Android's toast: a short text shown over the game for a moment. The toast is made
// on the "UI thread", which here is a later frame of the main thread; headless it is logged, and the
// window front end takes the queue of shown toasts to draw them. Called by ToastMessage.

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Toast {
  public:
    enum class Duration { Short, Long };
    struct Shown {
        std::string text;
        Duration duration;
    };

    // Finds the activity and its application context; false when there is none.
    static bool Init();
    // Runs step on the UI thread, a frame later.
    static void RunOnUiThread(std::function<void()> step);
    static void Show(const std::string& text, Duration duration);

    // Toasts shown since the last call, oldest first (the window front end draws them).
    static std::vector<Shown> TakePending();
    // Every toast shown in the run.
    static const std::vector<Shown>& History();
    static void ResetForTests();
};

}  // namespace platform
