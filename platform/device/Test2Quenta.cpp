/*
 * Records vibration requests in one list shared by the whole process, which tests read back
 * through Requests until ResetForTests empties it.
 */
#include "platform/device/Test2Quenta.h"

#include "engine/core/Log.h"

namespace platform {

namespace {
std::vector<Test2Quenta::Request>& Log() {
    static std::vector<Test2Quenta::Request> requests;
    return requests;
}
}  // namespace

Test2Quenta& Test2Quenta::GetInstance(const std::string& objectName) {
    static Test2Quenta bridge;
    // There is a single bridge, so the latest name replaces the earlier one for everybody holding
    // the reference; requests already recorded keep their own copy.
    bridge.m_objectName = objectName;
    return bridge;
}

void Test2Quenta::SetVibrator(const std::array<int64_t, 2>& pattern, int repeat) {
    Log().push_back({pattern, repeat, m_objectName});
    engine::Log::Info("vibration bridge: {} ms at amplitude {} (repeat {})", pattern[0], pattern[1], repeat);
}

const std::vector<Test2Quenta::Request>& Test2Quenta::Requests() {
    return Log();
}

void Test2Quenta::ResetForTests() {
    Log().clear();
}

}  // namespace platform
