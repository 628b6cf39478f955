/*
 * Provides the app's fixed identifier and records opened addresses in a process-wide list, in call
 * order.
 */
#include "platform/device/Application.h"

#include "engine/core/Log.h"

namespace platform {

namespace {
std::vector<std::string>& Opened() {
    static std::vector<std::string> urls;
    return urls;
}
}  // namespace

const std::string& Application::Identifier() {
    static const std::string id = "com.gamenight.minigames";
    return id;
}

void Application::OpenURL(const std::string& url) {
    engine::Log::Info("open URL {}", url);
    Opened().push_back(url);
}

// Returns the live list, not a copy: later OpenURL calls add to it and ResetForTests empties it.
const std::vector<std::string>& Application::OpenedUrls() {
    return Opened();
}

void Application::ResetForTests() {
    Opened().clear();
}

}  // namespace platform
