#pragma once
// The stand-in of the product-analytics SDK. Accepts design, progression and resource events and one
// custom dimension, and appends each, in the order sent, as one JSON line to
// "<dataDir>/analytics.jsonl" (flushed to the disk before the call returns, so a crash loses nothing
// already sent); `t` is the game time of the current engine. Serves the remote values of the services
// file ("analytics_remote"): they become ready, with one update notification on the main thread,
// "analytics_remote_delay_s" of real time after Initialize. Named timers run on the wall clock.
// The game's analytics wrapper (GAWrapper) is its only caller.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

class AnalyticsService {
  public:
    enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
    enum class ResourceFlow { Source = 1, Sink = 2 };

    // Starts the service for this run; events sent before it are dropped, as the SDK does.
    static void Initialize();
    static bool IsInitialized();

    static bool IsRemoteReady();
    // The remote value of key, or defaultText when it has none or the values are not ready.
    static std::string GetRemoteString(const std::string& key, const std::string& defaultText);
    // Called on the main thread when the remote values have been updated.
    static int AddRemoteUpdatedListener(std::function<void()> fn);
    static void RemoveRemoteUpdatedListener(int handle);

    static void SetCustomDimension01(const std::string& value);
    static void AddDesignEvent(const std::string& event);
    static void AddProgressionEvent(ProgressionStatus status, const std::string& p1, const std::string& p2,
                                    const std::optional<std::string>& p3 = std::nullopt,
                                    std::optional<int> score = std::nullopt);
    static void AddResourceEvent(ResourceFlow flow, const std::string& currency, int amount,
                                 const std::string& itemType, const std::string& itemId);

    // Timers by name; Stop returns the running time in milliseconds, paused spans left out, or 0
    // for a timer that was never started.
    static void StartTimer(const std::string& name);
    static void PauseTimer(const std::string& name);
    static void ResumeTimer(const std::string& name);
    static int64_t StopTimer(const std::string& name);

    // Closes analytics.jsonl (DataDir calls it when the folder changes or closes).
    static void CloseFile();
    // Forgets the run: not initialised, no remote values, no timers, no listeners.
    static void ResetForTests();
};

}  // namespace platform
