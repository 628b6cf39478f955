/*
 * Holds the process's one data directory and the lock on it. The analytics file is closed before
 * the lock or the path changes, both on opening and on closing.
 */
#include "platform/DataDir.h"

#include <memory>
#include <stdexcept>
#include <system_error>

#include "platform/DataDirLock.h"
#include "platform/analytics/AnalyticsService.h"

namespace platform {

namespace {
std::filesystem::path& Storage() {
    static std::filesystem::path dir;
    return dir;
}
std::unique_ptr<DataDirLock>& Lock() {
    static std::unique_ptr<DataDirLock> lock;
    return lock;
}
}  // namespace

void DataDir::Open(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        throw std::runtime_error("cannot create the data directory " + dir.string() + ": " + ec.message());
    AnalyticsService::CloseFile();
    // The same directory under another spelling keeps its lock. Otherwise the old lock goes and
    // the path is cleared first, so if taking the new lock throws, IsOpen reports false.
    if (!Lock() || !std::filesystem::equivalent(Lock()->Dir(), dir, ec)) {
        Lock().reset();
        Storage().clear();
        Lock() = std::make_unique<DataDirLock>(dir);
    }
    Storage() = dir;
}

void DataDir::Close() {
    AnalyticsService::CloseFile();
    Storage().clear();
    Lock().reset();
}

bool DataDir::IsOpen() {
    return !Storage().empty();
}

const std::filesystem::path& DataDir::Path() {
    return Storage();
}

}  // namespace platform
