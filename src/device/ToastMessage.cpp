/*
 * Passes toast texts to the platform's UI thread on Android and does nothing on other systems.
 * m_hasActivity remembers whether the platform's Init succeeded; while it is false, each request
 * tries Init again and is dropped if that fails.
 */
#include "device/ToastMessage.h"

#include "engine/core/Log.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Toast.h"

namespace {
bool OnAndroid() {
    return platform::DeviceInfo::Platform() == platform::DeviceInfo::OS::Android;
}
}  // namespace

ToastMessage& ToastMessage::Instance() {
    static ToastMessage instance;
    return instance;
}

void ToastMessage::Init() {
    if (!OnAndroid()) return;
    m_hasActivity = platform::Toast::Init();
}

void ToastMessage::showToastOnUiThread(const std::string& toastString) {
    if (!OnAndroid()) return;
    // A toast asked for before the orchestrator's start-up finds the activity itself.
    if (!m_hasActivity) Init();
    if (!m_hasActivity) return;
    // The text is captured by value because the caller's string may be gone when the step runs.
    platform::Toast::RunOnUiThread([this, toastString] { ShowToast(toastString); });
}

void ToastMessage::ShowToast(const std::string& text) {
    engine::Log::Info("ToastMessage: Running on UI thread");
    platform::Toast::Show(text, platform::Toast::Duration::Short);
}
