#pragma once
// The platform log over spdlog: a file in the data directory once Log::Open has run, and standard
// error at warning and above. Tests can capture lines with a sink of their own.

#include <functional>
#include <string>

#include <spdlog/spdlog.h>

namespace engine::Log {

// Opens "<dir>/gamenight.log" (appending) next to the standard error mirror.
void Open(const std::string& dataDir);
void Close();
spdlog::logger& Logger();
// Every line logged, at any level, also goes to fn until RemoveListener (tests read messages).
int AddListener(std::function<void(spdlog::level::level_enum, const std::string&)> fn);
void RemoveListener(int handle);

template <typename... Args>
void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    Logger().info(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void Warn(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    Logger().warn(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void Error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    Logger().error(fmt, std::forward<Args>(args)...);
}

}  // namespace engine::Log
