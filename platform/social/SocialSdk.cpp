/*
 * Holds the SDK's state in memory and reports start-up through a posted step. The hide callback is
 * stored during Init itself, while the initialized flag and onInit wait for the pump. A generation
 * number ties each posted start to the state it was made for.
 */
#include "platform/social/SocialSdk.h"

#include "engine/core/Log.h"
#include "platform/ServicePump.h"

namespace platform {

namespace {
struct State {
    bool initialized = false;
    int activations = 0;
    bool tracking = false;
    std::function<void(bool)> onHide;
    unsigned generation = 0;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

bool SocialSdk::IsInitialized() {
    return S().initialized;
}

void SocialSdk::Init(std::function<void()> onInit, std::function<void(bool)> onHideUnity) {
    // Takes effect at once, so hide reports reach the callback even before start-up completes;
    // another Init replaces it.
    S().onHide = std::move(onHideUnity);
    unsigned gen = S().generation;
    ServicePump::Post([gen, onInit = std::move(onInit)] {
        if (gen != S().generation) return;
        // Set before onInit, so the callback already finds the SDK initialized.
        S().initialized = true;
        if (onInit) onInit();
    });
}

void SocialSdk::ActivateApp() {
    S().activations += 1;
    engine::Log::Info("social SDK: app activated");
}

void SocialSdk::SetAdvertiserTracking(bool enabled) {
    S().tracking = enabled;
}

std::string SocialSdk::AnalyticsAddress() {
    return "https://analytics.social.local/app/gamenight";
}

void SocialSdk::SetGameHidden(bool hidden) {
    if (S().onHide) S().onHide(hidden);
}

int SocialSdk::ActivationCount() {
    return S().activations;
}

bool SocialSdk::AdvertiserTracking() {
    return S().tracking;
}

void SocialSdk::ResetForTests() {
    // Carried over the wipe and raised by one, so that a start still waiting in the pump cannot
    // mark the fresh state initialized.
    unsigned gen = S().generation + 1;
    S() = State{};
    S().generation = gen;
}

}  // namespace platform
