#pragma once
// A headless engine with everything the outside-service stand-ins touch set up fresh per test: a
// scratch data directory (preference store, analytics.jsonl, notifications.json), the default
// services configuration, a simulated wall clock at 2026-01-01 00:00 UTC, and a capture of the log.
// RestartApp() closes the engine and opens a new one on the same data, as a second run would.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "analytics/FirebaseWrapper.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/Game.h"
#include "platform/DataDir.h"
#include "platform/ServicesConfig.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/device/DeviceVibrator.h"
#include "platform/device/Notifications.h"
#include "platform/device/Test2Quenta.h"
#include "platform/device/Toast.h"
#include "platform/device/WallClock.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "platform/social/SocialSdk.h"

class ServiceTestFixture : public EngineFixture {
  protected:
    static constexpr int64_t kEpochMs = 1767225600000;  // 2026-01-01 00:00 UTC

    void SetUp() override {
        EngineFixture::SetUp();
        m_data = ContentDir() / "data";
        ResetServices();
        platform::ServicesConfig::Set({});
        platform::WallClock::UseSimulated(kEpochMs);
        engine::Prefs::Open(m_data);
        platform::DataDir::Open(m_data);
        m_log = engine::Log::AddListener(
            [this](spdlog::level::level_enum, const std::string& line) { m_lines.push_back(line); });
    }
    void TearDown() override {
        engine::Log::RemoveListener(m_log);
        engine.reset();
        ResetServices();
        platform::DataDir::Close();
        engine::Prefs::Close();
        platform::ServicesConfig::Set({});
        platform::WallClock::UseHost();
        EngineFixture::TearDown();
    }

    static void ResetServices() {
        GGame::Game::ResetForTests();
        platform::AnalyticsService::ResetForTests();
        platform::RemoteConfigService::ResetForTests();
        platform::SocialSdk::ResetForTests();
        platform::Notifications::ResetForTests();
        platform::Test2Quenta::ResetForTests();
        platform::DeviceVibrator::ResetForTests();
        platform::Toast::ResetForTests();
        FirebaseWrapper::ResetForTests();
    }

    // A second run of the app on the same data: the process's memory is gone, the files stay.
    void RestartApp() {
        engine.reset();
        ResetServices();
        engine::Prefs::Open(m_data);
        platform::DataDir::Open(m_data);
        engine = std::make_unique<engine::Engine>(ContentDir().string());
    }

    std::vector<nlohmann::json> Records() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(m_data / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // Progression records as "Start game level 1" (with " score N" when there is one).
    std::vector<std::string> Progressions() const {
        std::vector<std::string> out;
        for (auto& r : Records()) {
            if (r["kind"] != "progression") continue;
            std::string s = r["status"].get<std::string>() + " " + r["p1"].get<std::string>() + " " +
                            r["p2"].get<std::string>();
            if (r.contains("p3")) s += " " + r["p3"].get<std::string>();
            if (r.contains("score")) s += " score " + std::to_string(r["score"].get<int>());
            out.push_back(s);
        }
        return out;
    }
    bool Logged(const std::string& text) const {
        return std::find(m_lines.begin(), m_lines.end(), text) != m_lines.end();
    }
    int CountLogged(const std::string& text) const {
        return int(std::count(m_lines.begin(), m_lines.end(), text));
    }
    // Lines logged from index `from` on that are among `wanted`, in the order logged.
    std::vector<std::string> LoggedAmong(const std::vector<std::string>& wanted, size_t from = 0) const {
        std::vector<std::string> out;
        for (size_t i = from; i < m_lines.size(); ++i)
            if (std::find(wanted.begin(), wanted.end(), m_lines[i]) != wanted.end())
                out.push_back(m_lines[i]);
        return out;
    }
    void SetServices(const std::string& json) {
        platform::ServicesConfig::Set(platform::ServicesConfig::Parse(json));
    }

    const std::filesystem::path& DataPath() const { return m_data; }
    std::vector<std::string> m_lines;

  private:
    std::filesystem::path m_data;
    int m_log = 0;
};
