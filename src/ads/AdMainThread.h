#pragma once
// Keeps the ad code on the main thread whatever thread an SDK calls back on. The units hand every SDK
// event to Run: on the main thread it runs at once; from any other thread it is queued, and the
// orchestrator runs the queue on its next Update. So a misbehaving SDK can never make a unit, a task
// or a caller's callback run off the main thread.

#include <functional>

class AdMainThread {
  public:
    // The thread that runs the engine's frames; the thread that started the program until marked.
    static void MarkMainThread();
    static bool IsMainThread();
    static void Run(std::function<void()> fn);
    // Runs what other threads queued, in the order queued; main thread only.
    static void Drain();
    static void ResetForTests();
};
