/*
 * Brings up the social SDK and reports the app's opening, directly when the SDK is already
 * running, otherwise from InitCallback once it has started.
 */
#include "analytics/FBWrapper.h"

#include <exception>

#include "engine/core/Log.h"
#include "platform/social/SocialSdk.h"

using Sdk = platform::SocialSdk;

void FBWrapper::Init() {
    try {
        if (Sdk::IsInitialized()) {
            Sdk::ActivateApp();
            Sdk::SetAdvertiserTracking(true);
        } else {
            Sdk::Init(&FBWrapper::InitCallback, &FBWrapper::OnHideUnity);
        }
    } catch (const std::exception& e) {
        engine::Log::Warn("FBWrapper.Init: {}", e.what());
    }
}

void FBWrapper::InitCallback() {
    if (Sdk::IsInitialized()) {
        Sdk::ActivateApp();
        engine::Log::Info("Social SDK analytics: {}", Sdk::AnalyticsAddress());
    } else {
        engine::Log::Info("Failed to Initialize the Social SDK");
    }
    // Set whether or not the start succeeded, and again by OnHideUnity for either value of its
    // flag.
    Sdk::SetAdvertiserTracking(true);
}

void FBWrapper::OnHideUnity(bool) {
    Sdk::SetAdvertiserTracking(true);
}
