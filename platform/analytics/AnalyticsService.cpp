/*
 * Records analytics events to a file and serves remote values and timers, all from one
 * process-wide State. An event call builds a JSON record stamped with the game time and passes it
 * to Append, which drops it until Initialize has run and otherwise writes and syncs it. Initialize
 * also copies the remote values and posts a delayed notification; until that fires,
 * GetRemoteString answers with the default. Timers stay off the event path and work before
 * Initialize too.
 */
#include "platform/analytics/AnalyticsService.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/DataDir.h"
#include "platform/ServicePump.h"
#include "platform/ServicesConfig.h"
#include "platform/device/WallClock.h"

namespace platform {

namespace {

// While the timer runs, startedMs is the start of the current span and accumulatedMs the sum of
// the spans before it. While it is paused, startedMs is out of date and must not be counted.
struct Timer {
    int64_t startedMs = 0;
    int64_t accumulatedMs = 0;
    bool paused = false;
};

struct State {
    bool initialized = false;
    bool remoteReady = false;
    // Bumped by each Initialize, so that a notification posted for an earlier run is ignored.
    uint64_t run = 0;
    std::map<std::string, std::string> remote;
    std::vector<std::pair<int, std::function<void()>>> listeners;
    int nextListener = 1;
    std::map<std::string, Timer> timers;
    bool warnedDropped = false;

    int fd = -1;
    std::filesystem::path filePath;
    bool warnedWrite = false;
};

State& S() {
    static State s;
    return s;
}

// Without a current engine the time is 0, so events can still be recorded.
double GameTime() {
    if (!engine::Engine::HasCurrent()) return 0;
    // Milliseconds are plenty, and the rounded value prints short ("0.35", not "0.35000000000000003").
    return std::round(engine::Engine::Current().GetClock().time * 1000.0) / 1000.0;
}

bool OpenFile() {
    State& s = S();
    if (!DataDir::IsOpen()) return false;
    std::filesystem::path path = DataDir::Path() / "analytics.jsonl";
    // The open descriptor is reused while the path stays the same. When the data folder has
    // changed, the old file is closed and the one in the new folder opened.
    if (s.fd >= 0 && s.filePath == path) return true;
    AnalyticsService::CloseFile();
    // O_APPEND adds to the records already in the file instead of overwriting them.
    s.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (s.fd < 0) {
        if (!s.warnedWrite)
            engine::Log::Warn("analytics: cannot open {}: {}", path.string(), std::strerror(errno));
        s.warnedWrite = true;
        return false;
    }
    s.filePath = path;
    return true;
}

// One record, written whole and synced before returning: the file is the service's server, and a
// record the game has sent must survive the process dying on the next line.
void Append(nlohmann::ordered_json record) {
    State& s = S();
    // Checked before the file is touched, so an early event does not create it. The warning is
    // logged once, until ResetForTests.
    if (!s.initialized) {
        if (!s.warnedDropped)
            engine::Log::Warn("analytics: an event was sent before the service started; dropped");
        s.warnedDropped = true;
        return;
    }
    if (!OpenFile()) return;
    std::string line = record.dump() + "\n";
    const char* p = line.data();
    size_t left = line.size();
    while (left > 0) {
        ssize_t n = ::write(s.fd, p, left);
        // A signal that interrupts the write is no failure, so the same bytes are tried again.
        // This test must come before the one for n <= 0.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (!s.warnedWrite)
                engine::Log::Warn("analytics: cannot write {}: {}", s.filePath.string(),
                                  std::strerror(errno));
            s.warnedWrite = true;
            return;
        }
        // A write may take just part of the line; the loop goes on from the first byte not yet
        // written.
        p += n;
        left -= size_t(n);
    }
    ::fdatasync(s.fd);
}

nlohmann::ordered_json Record(const char* kind) {
    nlohmann::ordered_json r;
    r["t"] = GameTime();
    r["kind"] = kind;
    return r;
}

// Runs once the delay is over. If Initialize is called twice within the delay, the first
// notification carries run 1 while the state is at run 2, so it returns here and listeners hear
// just the second.
void NotifyRemoteUpdated(uint64_t run) {
    State& s = S();
    if (run != s.run || !s.initialized) return;
    // Set before the listeners are called, so that they can already read the new values.
    s.remoteReady = true;
    // The loop runs over a copy, because a listener may add or remove listeners while it is
    // called. One removed during the round is still called in that round.
    auto listeners = s.listeners;
    for (auto& l : listeners) l.second();
}

}  // namespace

void AnalyticsService::Initialize() {
    State& s = S();
    s.initialized = true;
    s.remoteReady = false;
    s.run += 1;
    const ServicesConfig& config = ServicesConfig::Current();
    // The values are copied here, so a later change of the configuration has no effect until the
    // next Initialize.
    s.remote = config.analytics_remote;
    uint64_t run = s.run;
    ServicePump::PostAfterRealSeconds([run] { NotifyRemoteUpdated(run); }, config.analytics_remote_delay_s);
    engine::Log::Info("analytics: service started; remote values in {} s", config.analytics_remote_delay_s);
}

bool AnalyticsService::IsInitialized() {
    return S().initialized;
}

bool AnalyticsService::IsRemoteReady() {
    return S().initialized && S().remoteReady;
}

std::string AnalyticsService::GetRemoteString(const std::string& key, const std::string& defaultText) {
    if (!IsRemoteReady()) return defaultText;
    auto it = S().remote.find(key);
    return it == S().remote.end() ? defaultText : it->second;
}

// The returned handle is what RemoveRemoteUpdatedListener needs. A listener added after the
// notification has fired is not called for it; check IsRemoteReady as well.
int AnalyticsService::AddRemoteUpdatedListener(std::function<void()> fn) {
    State& s = S();
    s.listeners.push_back({s.nextListener, std::move(fn)});
    return s.nextListener++;
}

void AnalyticsService::RemoveRemoteUpdatedListener(int handle) {
    std::erase_if(S().listeners, [&](auto& l) { return l.first == handle; });
}

void AnalyticsService::SetCustomDimension01(const std::string& value) {
    auto r = Record("dimension");
    r["index"] = 1;
    r["value"] = value;
    Append(std::move(r));
}

void AnalyticsService::AddDesignEvent(const std::string& event) {
    auto r = Record("design");
    r["event"] = event;
    Append(std::move(r));
}

void AnalyticsService::AddProgressionEvent(ProgressionStatus status, const std::string& p1,
                                           const std::string& p2, const std::optional<std::string>& p3,
                                           std::optional<int> score) {
    // The optional parts are left out of the record when absent, not written as null, so a reader
    // must test for "p3" and "score".
    auto r = Record("progression");
    r["status"] = status == ProgressionStatus::Start      ? "Start"
                  : status == ProgressionStatus::Complete ? "Complete"
                                                          : "Fail";
    r["p1"] = p1;
    r["p2"] = p2;
    if (p3) r["p3"] = *p3;
    if (score) r["score"] = *score;
    Append(std::move(r));
}

void AnalyticsService::AddResourceEvent(ResourceFlow flow, const std::string& currency, int amount,
                                        const std::string& itemType, const std::string& itemId) {
    auto r = Record("resource");
    // The direction is carried by "flow"; the amount is written as given, with no sign change for
    // a sink.
    r["flow"] = flow == ResourceFlow::Source ? "Source" : "Sink";
    r["currency"] = currency;
    r["amount"] = amount;
    r["item_type"] = itemType;
    r["item_id"] = itemId;
    Append(std::move(r));
}

void AnalyticsService::StartTimer(const std::string& name) {
    // Starting a name that already has a timer replaces it, and the time it had gathered is lost.
    S().timers[name] = Timer{WallClock::NowUtcMs(), 0, false};
}

void AnalyticsService::PauseTimer(const std::string& name) {
    auto it = S().timers.find(name);
    // Pausing twice must not add the same span twice, so a paused or unknown timer is left alone.
    if (it == S().timers.end() || it->second.paused) return;
    it->second.accumulatedMs += WallClock::NowUtcMs() - it->second.startedMs;
    it->second.paused = true;
}

void AnalyticsService::ResumeTimer(const std::string& name) {
    auto it = S().timers.find(name);
    if (it == S().timers.end() || !it->second.paused) return;
    // A new span begins now, which leaves the paused time out of the total.
    it->second.startedMs = WallClock::NowUtcMs();
    it->second.paused = false;
}

// Removes the timer, so a second stop returns 0. Started at 1000, paused at 4000, resumed at 10000
// and stopped at 12000, it returns 3000 + 2000 = 5000.
int64_t AnalyticsService::StopTimer(const std::string& name) {
    auto it = S().timers.find(name);
    if (it == S().timers.end()) return 0;
    Timer t = it->second;
    S().timers.erase(it);
    return t.accumulatedMs + (t.paused ? 0 : WallClock::NowUtcMs() - t.startedMs);
}

// May be called with no file open. The descriptor goes back to -1, so the next record opens the
// file again.
void AnalyticsService::CloseFile() {
    State& s = S();
    if (s.fd >= 0) ::close(s.fd);
    s.fd = -1;
    s.filePath.clear();
    s.warnedWrite = false;
}

void AnalyticsService::ResetForTests() {
    State& s = S();
    s.initialized = false;
    s.remoteReady = false;
    // Makes a notification still waiting in the pump stale. The listener counter is not reset, so
    // a handle from before cannot match a later listener.
    s.run += 1;
    s.remote.clear();
    s.listeners.clear();
    s.timers.clear();
    s.warnedDropped = false;
}

}  // namespace platform
