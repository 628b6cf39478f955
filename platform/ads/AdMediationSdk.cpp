/*
 * Simulates an ad SDK on top of one shared State: calls update placement records at once, while
 * answers travel through Later and ServicePump to the subscribers. A load runs from StartLoad to
 * FinishLoad, which for a waiting banner goes on to DisplayBanner and the refresh cycle. A
 * full-screen show is recorded by ShowFullScreen and ended by CloseShown, which starts the next
 * automatic load. The settings decide durations, chances and injected faults. The state has no
 * lock; callers are expected on the main thread.
 */
#include "platform/ads/AdMediationSdk.h"

#include <algorithm>
#include <map>
#include <set>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/ServicePump.h"
#include "platform/ServicesConfig.h"
#include "platform/ads/ConsentDialog.h"

namespace platform {

namespace {

using Kind = AdSdkEvent::Kind;

// An SDK answers its start-up after a short while, as a real one that contacts its server would.
constexpr double kInitLatencySeconds = 0.2;

// `loading` and `loaded` are never both set. A full-screen show uses up `loaded`, but a banner
// keeps it after being hidden, so it can be shown again without a new load.
struct Placement {
    AdSdkFormat format = AdSdkFormat::Banner;
    bool autoLoad = false;
    bool loading = false;
    bool loaded = false;
    bool wantShow = false;  // a banner show waits for its load
    bool visible = false;
    // Empty means the format's own fill applies.
    std::optional<double> fill;
    uint64_t refresh = 0;  // which refresh cycle of a banner is current
};

struct Subscriber {
    int token;
    AdSdkFormat format;
    AdMediationSdk::EventHandler handler;
};

struct Shown {
    ShownAd ad;
    // Decided when the show starts, but paid out only if the ad runs to its end.
    bool watchedToReward = false;
};

struct State {
    std::optional<AdSettings> settings;
    std::optional<engine::RandomGenerator> rng;
    std::map<std::string, Placement> placements;
    std::vector<Subscriber> subscribers;
    int nextToken = 1;
    std::optional<Shown> shown;
    // Numbers the shows, so that a close meant for one ad cannot end a later one.
    uint64_t shows = 0;
    bool debugLog = false;
    int initCalls = 0;
    uint64_t generation = 0;  // answers posted before a reset are dropped
};

State& S() {
    static State s;
    return s;
}

// Unscaled time, to agree with the real-time delays of ServicePump; 0 when there is no engine.
double Now() {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().GetClock().unscaledTime : 0;
}

// Runs fn on the main thread a frame or more from now (after `seconds` of real time when given),
// unless the SDK was reset in between.
void Later(std::function<void()> fn, double seconds = 0, int frames = 1) {
    // The generation is taken when posting and compared when running: an answer posted in
    // generation 0 finds 1 after a reset and does nothing.
    uint64_t gen = S().generation;
    auto guarded = [gen, fn = std::move(fn)] {
        if (gen == S().generation) fn();
    };
    // `frames` counts only when no seconds are given; a delay of 0 seconds therefore means the
    // next frame.
    if (seconds > 0)
        ServicePump::PostAfterRealSeconds(std::move(guarded), seconds);
    else
        ServicePump::Post(std::move(guarded), frames);
}

engine::RandomGenerator& Rng() {
    // Seeded on first use, which is after the run's seed has been applied to the shared generator.
    if (!S().rng) S().rng.emplace(engine::Random::Shared().NextUInt());
    return *S().rng;
}

// A certain outcome takes no number from the generator, so a fill of 0 or 1 does not shift the
// random sequence of the other draws. A chance of 0.25 succeeds when the drawn value is below
// 0.25.
bool Draw(double chance) {
    if (chance >= 1) return true;
    if (chance <= 0) return false;
    return Rng().Value() < chance;
}

const AdSettings::Format& FormatSettings(AdSdkFormat format) {
    const AdSettings& s = AdMediationSdk::Settings();
    switch (format) {
        case AdSdkFormat::Banner:
            return s.banner;
        case AdSdkFormat::Interstitial:
            return s.interstitial;
        case AdSdkFormat::RewardedVideo:
            return s.rewarded;
    }
    return s.banner;
}

void Deliver(const AdSdkEvent& e, bool foreign) {
    // The handlers are copied first: one may subscribe or unsubscribe while it runs.
    std::vector<AdMediationSdk::EventHandler> handlers;
    // Because of the copy, a handler removed during this delivery still hears this event, and one
    // added during it hears only later ones.
    for (const Subscriber& s : S().subscribers)
        if (s.format == e.format) handlers.push_back(s.handler);
    auto run = [&] {
        for (auto& h : handlers) h(e);
    };
    if (!foreign) {
        run();
        return;
    }
#ifdef __EMSCRIPTEN__
    // The browser build has no threads: the fault is delivered on the calling thread.
    run();
#else
    std::thread thread(run);
    // The join keeps `handlers` and `e`, which the thread uses by reference, alive until it is
    // done, and holds the calling thread still meanwhile. A handler that waits for the main thread
    // would therefore block both for good.
    thread.join();
#endif
}

// Sends an event to the format's subscribers. `ending` marks the event that ends a show (its close,
// its failure, a banner's impression or failed load): the listed faults act on that one.
void Emit(AdSdkFormat format, Kind kind, const std::string& id, bool ending = false, std::string code = {},
          std::string message = {}, bool rewarded = false) {
    AdSdkEvent e{format, kind, id, std::move(code), std::move(message), rewarded};
    const AdSettings& s = AdMediationSdk::Settings();
    // A lost event wins over the other two faults: nothing is left to double or to send from
    // another thread.
    if (ending && s.lost_callback) return;
    bool foreign = ending && s.foreign_thread;
    Later([e, foreign] { Deliver(e, foreign); });
    // The first copy comes one frame from now and the second after two, so subscribers see the
    // same ending in separate frames.
    if (ending && s.double_callback) Later([e, foreign] { Deliver(e, foreign); }, 0, 2);
}

// An id seen before keeps its state and fill and only takes the new format. The reference stays
// valid while other ids are added, as std::map does not move its elements.
Placement& Register(const std::string& id, AdSdkFormat format) {
    Placement& p = S().placements[id];
    p.format = format;
    return p;
}

// An id registered under another format counts as not found, so an interstitial call cannot act on
// a banner's record.
Placement* Find(const std::string& id, AdSdkFormat format) {
    auto it = S().placements.find(id);
    return it != S().placements.end() && it->second.format == format ? &it->second : nullptr;
}

void StartLoad(const std::string& id);
void DisplayBanner(const std::string& id);

void FinishLoad(const std::string& id) {
    auto it = S().placements.find(id);
    if (it == S().placements.end()) return;
    Placement& p = it->second;
    p.loading = false;
    // A banner show that waits for this load ends with its outcome.
    bool ending = p.format == AdSdkFormat::Banner && p.wantShow;
    if (AdMediationSdk::Settings().load_error) {
        Emit(p.format, Kind::SourceFail, id, false, "-1", "load_error");
        Emit(p.format, Kind::LoadFail, id, ending, "-1", "load_error: the network answered with an error");
    } else if (!Draw(p.fill.value_or(FormatSettings(p.format).fill))) {
        Emit(p.format, Kind::SourceFail, id, false, "4001", "no fill");
        Emit(p.format, Kind::LoadFail, id, ending, "4001", "no fill");
    } else {
        p.loaded = true;
        Emit(p.format, Kind::SourceFilled, id);
        Emit(p.format, Kind::Load, id);
        if (ending) DisplayBanner(id);
        return;
    }
    // The retry loads the banner but does not show it; that takes a new ShowBanner. If such a call
    // starts a load before the retry is due, the retry finds it under way or finished and returns.
    p.wantShow = false;
    if (p.autoLoad) Later([id] { StartLoad(id); }, AdMediationSdk::kReloadSeconds);
}

void StartLoad(const std::string& id) {
    auto it = S().placements.find(id);
    if (it == S().placements.end()) return;
    Placement& p = it->second;
    // One load at a time, and none while an ad is in stock. This makes repeated calls harmless: a
    // ShowBanner during a load just sets wantShow and is served by the load already running.
    if (p.loading || p.loaded) return;
    p.loading = true;
    Emit(p.format, Kind::SourceAttempt, id);
    Later([id] { FinishLoad(id); }, FormatSettings(p.format).load_s);
}

void ScheduleRefresh(const std::string& id) {
    Placement& p = S().placements[id];
    // Each timer remembers its cycle, and a newer show or a hide outdates it. Shown in cycle 1,
    // hidden (2) and shown again (3): the timer of cycle 1 finds the banner visible but the number
    // changed, and stops. Without the number both timers would go on refreshing.
    uint64_t cycle = ++p.refresh;
    Later(
        [id, cycle] {
            // Looked up again by id, since up to half a minute of changes lies between posting and
            // running.
            Placement* p = Find(id, AdSdkFormat::Banner);
            if (!p || !p->visible || p->refresh != cycle) return;
            if (!AdMediationSdk::Settings().load_error &&
                Draw(p->fill.value_or(FormatSettings(p->format).fill))) {
                Emit(AdSdkFormat::Banner, Kind::AutoRefresh, id);
                Emit(AdSdkFormat::Banner, Kind::Impression, id);
            } else {
                // A failed refresh leaves the banner visible, and the next attempt is scheduled as
                // after a successful one.
                Emit(AdSdkFormat::Banner, Kind::AutoRefreshFail, id, false, "4001", "no fill");
            }
            ScheduleRefresh(id);
        },
        AdMediationSdk::kBannerRefreshSeconds);
}

// Expects a loaded banner. Calling it for one already visible reports another impression and
// restarts the refresh interval.
void DisplayBanner(const std::string& id) {
    Placement& p = S().placements[id];
    p.visible = true;
    p.wantShow = false;
    // Marked as the ending, so the callback faults act on this impression; those of later
    // refreshes are not marked and arrive normally.
    Emit(AdSdkFormat::Banner, Kind::Impression, id, true);
    ScheduleRefresh(id);
}

// Adding an id again is fine: StartLoad returns at once if it is loading or loaded.
void AddAutoLoad(const std::vector<std::string>& ids, AdSdkFormat format) {
    for (const std::string& id : ids) {
        Placement& p = Register(id, format);
        p.autoLoad = true;
        StartLoad(id);
    }
}

bool InEurope(const std::string& country) {
    static const std::set<std::string> eea = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                              "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                              "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO"};
    // Upper-cased first, so "de" matches like "DE". The unsigned char parameter matters, as
    // toupper is undefined for negative char values.
    std::string c = country;
    std::transform(c.begin(), c.end(), c.begin(), [](unsigned char ch) { return char(std::toupper(ch)); });
    return eea.count(c) > 0;
}

}  // namespace

void AdMediationSdk::SetDebugLog(bool on) {
    S().debugLog = on;
}

void AdMediationSdk::GetUserLocation(std::function<void(int)> listener) {
    // The country is read at the time of the call, so a configuration set before the answer
    // arrives does not change it.
    int location = InEurope(ServicesConfig::Current().country) ? kUserLocationInEU : kUserLocationOutOfEU;
    Later([listener = std::move(listener), location] { listener(location); });
}

void AdMediationSdk::Init(const std::string& appId, const std::string& appKey, InitListener listener) {
    // Counts each attempt, including those that will fail.
    ++S().initCalls;
    std::string error;
    if (appId.empty() || appKey.empty())
        error = "app id or app key missing";
    else if (Settings().init_error)
        error = "init_error: the SDK failed to start";
    // The outcome is already fixed here and only its delivery waits. Either callback of the
    // listener may be left empty.
    Later(
        [listener = std::move(listener), error] {
            if (error.empty()) {
                if (listener.initSuccess) listener.initSuccess();
            } else if (listener.initFail) {
                listener.initFail(error);
            }
        },
        kInitLatencySeconds);
}

int AdMediationSdk::GetConsentLevel() {
    return ConsentDialog::Level();
}

void AdMediationSdk::ShowConsentDialog() {
    ConsentDialog::Show();
}

int AdMediationSdk::Subscribe(AdSdkFormat format, EventHandler handler) {
    int token = S().nextToken++;
    S().subscribers.push_back({token, format, std::move(handler)});
    return token;
}

// A token that matches no subscriber changes nothing.
void AdMediationSdk::Unsubscribe(int token) {
    auto& subs = S().subscribers;
    subs.erase(
        std::remove_if(subs.begin(), subs.end(), [token](const Subscriber& s) { return s.token == token; }),
        subs.end());
}

// The extras only reach the debug log and do not affect the load. Turning on autoLoad makes a
// failed load retry by itself.
void AdMediationSdk::LoadBanner(const std::string& placementId, const BannerExtras& extras) {
    if (S().debugLog)
        engine::Log::Info("[mediation] load banner {} {}x{} adaptive {}", placementId, extras.width,
                          extras.height, extras.adaptiveWidth);
    Placement& p = Register(placementId, AdSdkFormat::Banner);
    p.autoLoad = true;
    StartLoad(placementId);
}

std::string AdMediationSdk::CheckBannerStatus(const std::string& placementId) {
    Placement* p = Find(placementId, AdSdkFormat::Banner);
    if (!p) return "unknown";
    return p->loaded ? "loaded" : p->loading ? "loading" : "not loaded";
}

// The position is ignored. An id never loaded before is registered and loaded here, but without
// autoLoad, so a failed load is not retried unless LoadBanner was called for it too.
void AdMediationSdk::ShowBanner(const std::string& placementId, BannerPosition) {
    Placement& p = Register(placementId, AdSdkFormat::Banner);
    if (Settings().show_error) {
        Emit(AdSdkFormat::Banner, Kind::LoadFail, placementId, true, "-4",
             "show_error: the banner failed to show");
        return;
    }
    // Must be set before StartLoad: without an engine ServicePump runs posted work at once, so
    // FinishLoad may read this flag inside that call.
    p.wantShow = true;
    if (p.loaded)
        DisplayBanner(placementId);
    else
        StartLoad(placementId);
}

void AdMediationSdk::HideBanner(const std::string& placementId) {
    if (Placement* p = Find(placementId, AdSdkFormat::Banner)) {
        p->visible = false;
        p->wantShow = false;
        // Outdates the pending refresh timer, so showing the banner again soon does not leave two
        // of them running.
        ++p->refresh;
    }
}

bool AdMediationSdk::IsBannerShowing(const std::string& placementId) {
    Placement* p = Find(placementId, AdSdkFormat::Banner);
    return p && p->visible;
}

void AdMediationSdk::AddAutoLoadInterstitial(const std::vector<std::string>& placementIds) {
    AddAutoLoad(placementIds, AdSdkFormat::Interstitial);
}

bool AdMediationSdk::IsInterstitialReady(const std::string& placementId) {
    Placement* p = Find(placementId, AdSdkFormat::Interstitial);
    return p && p->loaded;
}

void AdMediationSdk::ShowInterstitial(const std::string& placementId) {
    ShowFullScreen(placementId, AdSdkFormat::Interstitial);
}

void AdMediationSdk::AddAutoLoadRewardedVideo(const std::vector<std::string>& placementIds) {
    AddAutoLoad(placementIds, AdSdkFormat::RewardedVideo);
}

bool AdMediationSdk::IsRewardedVideoReady(const std::string& placementId) {
    Placement* p = Find(placementId, AdSdkFormat::RewardedVideo);
    return p && p->loaded;
}

void AdMediationSdk::ShowRewardedVideo(const std::string& placementId) {
    ShowFullScreen(placementId, AdSdkFormat::RewardedVideo);
}

// The checks go from no ad, to another ad showing, to the injected failure. The first two leave
// the placement as it was, so an ad refused because another is playing can still be shown
// afterwards.
void AdMediationSdk::ShowFullScreen(const std::string& id, AdSdkFormat format) {
    const Kind failure = format == AdSdkFormat::Interstitial ? Kind::ShowFail : Kind::VideoFail;
    Placement* p = Find(id, format);
    if (!p || !p->loaded) {
        Emit(format, failure, id, true, "-2", "no ad is ready for the placement");
        return;
    }
    if (S().shown) {
        Emit(format, failure, id, true, "-3", "another ad is showing");
        return;
    }
    // Used up before the show_error test, so a show that fails to play also costs the ad, and
    // StartLoad below can fetch the next one.
    p->loaded = false;
    if (AdMediationSdk::Settings().show_error) {
        Emit(format, failure, id, true, "-4", "show_error: the ad failed to play");
        if (p->autoLoad) StartLoad(id);
        return;
    }
    const AdSettings::Format& f = FormatSettings(format);
    Shown shown;
    shown.ad.Format = format;
    shown.ad.PlacementId = id;
    // Only describes the end for whoever displays the ad; the close itself comes from the timer
    // posted below.
    shown.ad.m_endTime = Now() + f.show_s;
    shown.ad.m_show = ++S().shows;
    // Interstitials skip the draw, so they take nothing from the random sequence here.
    shown.watchedToReward = format == AdSdkFormat::RewardedVideo && Draw(f.complete);
    S().shown = shown;
    if (format == AdSdkFormat::Interstitial) Emit(format, Kind::Show, id);
    Emit(format, Kind::VideoStart, id);
    // If the viewer closes show 1 early and show 2 begins, the timer of show 1 still fires, but
    // CloseShown sees another number and ignores it.
    uint64_t show = shown.ad.m_show;
    Later([show] { AdMediationSdk::CloseShown(show, false); }, f.show_s);
}

std::optional<ShownAd> AdMediationSdk::CurrentShownAd() {
    if (!S().shown) return std::nullopt;
    return S().shown->ad;
}

void AdMediationSdk::CloseShown(uint64_t show, bool byViewer) {
    if (!S().shown || S().shown->ad.m_show != show) return;
    // Copied because the reset on the next line destroys the original, while `id` below refers to
    // the copy.
    Shown shown = *S().shown;
    // Cleared before the events go out, so a handler of the close can start another show without
    // being refused.
    S().shown.reset();
    const std::string& id = shown.ad.PlacementId;
    AdSdkFormat format = shown.ad.Format;
    // A viewer who closes a rewarded video before its end earns nothing.
    const bool rewarded = shown.watchedToReward && !byViewer;
    if (rewarded) Emit(format, Kind::Reward, id);
    if (!byViewer) Emit(format, Kind::VideoEnd, id);
    // The only event here marked as ending: under lost_callback the close disappears while an
    // earned reward is still delivered. It repeats whether the reward was earned.
    Emit(format, Kind::Close, id, true, {}, {}, rewarded);
    Placement* p = Find(id, format);
    if (p && p->autoLoad) StartLoad(id);
}

AdSettings& AdMediationSdk::Settings() {
    if (!S().settings) {
        try {
            // Parsed once and then kept, so later changes to ServicesConfig have no effect until
            // ResetForTests. Load has checked this section already, but ServicesConfig::Set stores
            // what it is given, so parsing can still fail here.
            S().settings = AdSettings::Parse(ServicesConfig::Current().ads);
        } catch (const std::exception& e) {
            engine::Log::Error("{}; the ads behave as without a services file", e.what());
            S().settings = AdSettings{};
        }
    }
    return *S().settings;
}

void AdMediationSdk::SetPlacementFill(const std::string& placementId, double fill) {
    // Works before the placement is added: the new record starts as a banner, and Register later
    // sets its real format and keeps the fill.
    S().placements[placementId].fill = fill;
}

bool AdMediationSdk::DebugLog() {
    return S().debugLog;
}

int AdMediationSdk::InitCalls() {
    return S().initCalls;
}

void AdMediationSdk::ResetForTests() {
    // The number has to survive the reset. If it started again at 0, answers posted in generation
    // 0 would pass the check in Later and act on the new state.
    uint64_t gen = S().generation + 1;
    // Tokens start again at 1, so one handed out before the reset may match a new subscriber and
    // must not be used any more.
    S() = State{};
    S().generation = gen;
    ConsentDialog::Reset();
}

}  // namespace platform
