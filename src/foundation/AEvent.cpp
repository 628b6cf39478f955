/*
 * Builds a market: address from the app's own identifier and opens it.
 */
#include "foundation/AEvent.h"

#include "platform/device/Application.h"

std::string RateEvent::StoreUrl() {
    return "market://details?id=" + platform::Application::Identifier();
}

void RateEvent::Run() {
    platform::Application::OpenURL(StoreUrl());
}
