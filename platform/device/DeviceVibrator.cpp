/*
 * Counts and logs each vibration request; the count is process-wide and lasts until ResetForTests
 * sets it to zero.
 */
#include "platform/device/DeviceVibrator.h"

#include "engine/core/Log.h"

namespace platform {

namespace {
int g_count = 0;
}

void DeviceVibrator::Vibrate() {
    ++g_count;
    engine::Log::Info("device vibration: default");
}

int DeviceVibrator::Count() {
    return g_count;
}

void DeviceVibrator::ResetForTests() {
    g_count = 0;
}

}  // namespace platform
