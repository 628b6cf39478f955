/*
 * The three level functions feed one Write, which reads the configuration on each call, so a
 * changed switch applies from the next message.
 */
#include "ads/Logger.h"

#include "analytics/ThirdPartAsset.h"
#include "device/ToastMessage.h"
#include "engine/core/Log.h"

namespace {

void Write(spdlog::level::level_enum level, const std::string& message) {
    const ThirdPartAsset& asset = ThirdPartAsset::Current();
    // This return comes before the toast as well: ShowAndroidToast alone shows nothing, and errors
    // are dropped like any other message.
    if (!asset.ShowDetailAdLog) return;
    engine::Log::Logger().log(level, "[ads]{}", message);
    if (asset.ShowAndroidToast) ToastMessage::Instance().showToastOnUiThread(message);
}

}  // namespace

void Logger::Log(const std::string& message) {
    Write(spdlog::level::info, message);
}

void Logger::LogWarning(const std::string& message) {
    Write(spdlog::level::warn, message);
}

void Logger::LogError(const std::string& message) {
    Write(spdlog::level::err, message);
}
