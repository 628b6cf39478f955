#pragma once
// A headless engine for tests: a scratch content folder that tests write files into, and a
// scripted clock that steps frames of 1/60 s.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path() /
                ("gamenight_test_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        engine = std::make_unique<engine::Engine>(m_dir.string());
    }
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(m_dir);
    }

    // Writes content/<path>.json in the scratch folder.
    void WriteContent(const std::string& path, const std::string& text) {
        auto file = m_dir / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void Step(int frames = 1, float dt = 1.f / 60.f) {
        for (int i = 0; i < frames; ++i) engine->Frame(dt);
    }
    // Steps until at least seconds of game time have passed.
    void StepSeconds(double seconds, float dt = 1.f / 60.f) {
        double end = engine->GetClock().time + seconds - 1e-9;
        while (engine->GetClock().time < end) engine->Frame(dt);
    }
    const std::filesystem::path& ContentDir() const { return m_dir; }

    std::unique_ptr<engine::Engine> engine;

private:
    std::filesystem::path m_dir;
};
