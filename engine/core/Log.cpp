/*
 * Holds one process-wide logger that writes to standard error, to registered listeners and,
 * between Open and Close, to a file. Open and Close replace the logger through Build but reuse the
 * other two sinks, so listeners stay registered across both.
 */
#include "engine/core/Log.h"

#include <filesystem>
#include <mutex>
#include <vector>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine::Log {

namespace {

// The base sink holds mutex_ while it calls sink_it_, and Add and Remove take the same mutex. It
// is not recursive, so a listener must not log, add or remove listeners from inside its callback.
class ListenerSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    int Add(std::function<void(spdlog::level::level_enum, const std::string&)> fn) {
        std::lock_guard lock(mutex_);
        m_listeners.push_back({m_next, std::move(fn)});
        return m_next++;
    }
    void Remove(int handle) {
        std::lock_guard lock(mutex_);
        std::erase_if(m_listeners, [&](auto& l) { return l.first == handle; });
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // Listeners get the bare message, without the time or level prefix of the file pattern.
        std::string text(msg.payload.begin(), msg.payload.end());
        for (auto& l : m_listeners) l.second(msg.level, text);
    }
    void flush_() override {}

private:
    std::vector<std::pair<int, std::function<void(spdlog::level::level_enum, const std::string&)>>> m_listeners;
    int m_next = 1;
};

struct LogState {
    std::shared_ptr<ListenerSink> listeners = std::make_shared<ListenerSink>();
    std::shared_ptr<spdlog::sinks::stderr_sink_mt> stderrSink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    std::shared_ptr<spdlog::logger> logger;

    LogState() {
        stderrSink->set_level(spdlog::level::warn);
        stderrSink->set_pattern("gamenight: %l: %v");
        Build(nullptr);
    }
    // Destroys the previous logger unless someone else shares it, so a reference from Logger()
    // should not be kept across Open or Close.
    void Build(std::shared_ptr<spdlog::sinks::sink> file) {
        std::vector<spdlog::sink_ptr> sinks{stderrSink, listeners};
        if (file) sinks.push_back(file);
        logger = std::make_shared<spdlog::logger>("gamenight", sinks.begin(), sinks.end());
        // Lines below info are dropped before they reach a sink; standard error then narrows this
        // to warnings and above.
        logger->set_level(spdlog::level::info);
        logger->flush_on(spdlog::level::warn);
    }
};

LogState& State() {
    static LogState s;
    return s;
}

}  // namespace

void Open(const std::string& dataDir) {
    std::filesystem::create_directories(dataDir);
    auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>((std::filesystem::path(dataDir) / "gamenight.log").string());
    file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    State().Build(file);
}

void Close() {
    // Info lines may still be buffered, since only warnings and above flush on their own.
    State().logger->flush();
    State().Build(nullptr);
}

spdlog::logger& Logger() { return *State().logger; }

int AddListener(std::function<void(spdlog::level::level_enum, const std::string&)> fn) {
    return State().listeners->Add(std::move(fn));
}

void RemoveListener(int handle) { State().listeners->Remove(handle); }

}  // namespace engine::Log
