#include "platform/DataDir.h"

#include <stdexcept>
#include <system_error>

#include "platform/analytics/AnalyticsService.h"

namespace platform {

namespace {
std::filesystem::path& Storage() {
    static std::filesystem::path dir;
    return dir;
}
}  // namespace

void DataDir::Open(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        throw std::runtime_error("cannot create the data directory " + dir.string() + ": " + ec.message());
    AnalyticsService::CloseFile();
    Storage() = dir;
}

void DataDir::Close() {
    AnalyticsService::CloseFile();
    Storage().clear();
}

bool DataDir::IsOpen() {
    return !Storage().empty();
}

const std::filesystem::path& DataDir::Path() {
    return Storage();
}

}  // namespace platform
