#pragma once
// The stand-in of the remote configuration SDK and its companion event log. The game registers its
// defaults, fetches and activates; lookups answer the activated value of a key, else its default,
// else "". The "server" holds the services file's "remote_config" values, and "remote_config_fault"
// makes the dependency check or the fetch fail. Every asynchronous result continues on the main
// thread a frame or more later (ServicePump), never inside the call. FirebaseWrapper is the caller.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class RemoteConfigService {
  public:
    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailableOther
    };
    enum class TaskStatus { Canceled, Faulted, Completed };
    enum class LastFetchStatus { None, Success, Failure, Pending };
    enum class FetchFailureReason { None, Error, Throttled };
    struct Info {
        LastFetchStatus lastFetchStatus = LastFetchStatus::None;
        FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
        int64_t fetchTimeMs = 0;         // wall clock, UTC, of the last successful fetch
        int64_t throttledEndTimeMs = 0;  // wall clock, UTC
    };

    static const char* StatusName(DependencyStatus status);

    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    static void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done);
    // cacheExpirationSeconds 0 always asks the server.
    static void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> done);
    // Makes the last fetched values the ones lookups answer, from a later frame on.
    static void ActivateAsync();
    static std::string GetString(const std::string& key);
    static Info GetInfo();

    // The companion event log ("[kq]init ads", "remote ad config", "local ad config").
    static void LogEvent(const std::string& name);
    static const std::vector<std::string>& LoggedEvents();

    static void ResetForTests();
};

}  // namespace platform
