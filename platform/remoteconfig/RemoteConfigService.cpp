/*
 * Moves configuration values through three maps: defaults registered by the game, values fetched
 * from the services configuration, and active values that lookups try first. A fetch fills only
 * the middle map, and a separate activation copies it to the active one, so new values stay
 * invisible until both have run. Each asynchronous call posts its work to the service pump with
 * the generation current at the call, and the work does nothing if a reset has happened since.
 */
#include "platform/remoteconfig/RemoteConfigService.h"

#include "engine/core/Log.h"
#include "platform/ServicePump.h"
#include "platform/ServicesConfig.h"
#include "platform/device/WallClock.h"

namespace platform {

namespace {

// A fetch answers after a short while, as a server would; long enough that a lookup can be made
// between registration and activation.
constexpr double kFetchLatencySeconds = 0.5;

struct State {
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> active;
    RemoteConfigService::Info info;
    std::vector<std::string> events;
    uint64_t generation = 0;  // callbacks of an earlier reset are dropped
};

State& S() {
    static State s;
    return s;
}

using Fault = ServicesConfig::RemoteConfigFault;

}  // namespace

const char* RemoteConfigService::StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumeration, since each named status returns above.
    return "UnavailableOther";
}

void RemoteConfigService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    uint64_t gen = S().generation;
    // The fault is read at the call, not when the answer is delivered, so a later configuration
    // change does not alter this answer.
    DependencyStatus status = ServicesConfig::Current().remote_config_fault == Fault::Dependency
                                  ? DependencyStatus::UnavailableMissing
                                  : DependencyStatus::Available;
    ServicePump::Post([gen, status, done = std::move(done)] {
        // The status goes to done without a check for an empty function, so the caller must pass a
        // real one.
        if (gen == S().generation) done(status);
    });
}

void RemoteConfigService::SetDefaultsAsync(std::map<std::string, std::string> defaults,
                                           std::function<void()> done) {
    uint64_t gen = S().generation;
    ServicePump::Post([gen, defaults = std::move(defaults), done = std::move(done)] {
        if (gen != S().generation) return;
        // Replaces the whole map: a key registered earlier but absent from the new defaults is
        // lost.
        S().defaults = defaults;
        if (done) done();
    });
}

void RemoteConfigService::FetchAsync(double, std::function<void(TaskStatus)> done) {
    uint64_t gen = S().generation;
    // Set before the work is posted, so GetInfo reports Pending from the moment of the call until
    // the answer arrives.
    S().info.lastFetchStatus = LastFetchStatus::Pending;
    bool fails = ServicesConfig::Current().remote_config_fault == Fault::Fetch;
    ServicePump::PostAfterRealSeconds(
        [gen, fails, done = std::move(done)] {
            State& s = S();
            if (gen != s.generation) return;
            if (fails) {
                // A failure leaves the fetched values and the time of the last successful fetch as
                // they were, so a later activation still uses the previous fetch.
                s.info.lastFetchStatus = LastFetchStatus::Failure;
                s.info.lastFetchFailureReason = FetchFailureReason::Error;
                done(TaskStatus::Faulted);
                return;
            }
            // The values are read when the answer arrives, whereas the fault was decided at the
            // call. The info is completed before done runs, so the callback already sees the final
            // state.
            s.fetched = ServicesConfig::Current().remote_config;
            s.info.lastFetchStatus = LastFetchStatus::Success;
            s.info.lastFetchFailureReason = FetchFailureReason::None;
            s.info.fetchTimeMs = WallClock::NowUtcMs();
            done(TaskStatus::Completed);
        },
        kFetchLatencySeconds);
}

void RemoteConfigService::ActivateAsync() {
    uint64_t gen = S().generation;
    ServicePump::Post([gen] {
        // Copies whatever has been fetched by the time this step runs, so activation belongs in or
        // after the fetch's callback. With default "1" and fetched "2" for a key, GetString
        // answers "1" until this step and "2" after it.
        if (gen == S().generation) S().active = S().fetched;
    });
}

std::string RemoteConfigService::GetString(const std::string& key) {
    const State& s = S();
    // Presence decides, not content: a key activated with an empty value answers "" and does not
    // fall back to its default.
    if (auto it = s.active.find(key); it != s.active.end()) return it->second;
    if (auto it = s.defaults.find(key); it != s.defaults.end()) return it->second;
    return "";
}

RemoteConfigService::Info RemoteConfigService::GetInfo() {
    return S().info;
}

void RemoteConfigService::LogEvent(const std::string& name) {
    S().events.push_back(name);
    engine::Log::Info("remote config event log: {}", name);
}

const std::vector<std::string>& RemoteConfigService::LoggedEvents() {
    return S().events;
}

void RemoteConfigService::ResetForTests() {
    // The generation must outlive the cleared state and grow: work posted under 0 finds 1 after
    // the reset and is dropped. Starting again from 0 would let it run on the new state.
    uint64_t gen = S().generation + 1;
    S() = State{};
    S().generation = gen;
}

}  // namespace platform
