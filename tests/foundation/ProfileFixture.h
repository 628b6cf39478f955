#pragma once
// A scratch data folder with its own preference store for each test, and a way to simulate an app
// restart: the service root forgets its services and the store is reopened from the same file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/Prefs.h"
#include "foundation/Game.h"

class ProfileFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path() /
                ("gamenight_profile_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        GGame::Game::ResetForTests();
        engine::Prefs::Open(m_dir);
    }
    void TearDown() override {
        GGame::Game::ResetForTests();
        engine::Prefs::Close();
        std::filesystem::remove_all(m_dir);
    }

    void Restart() {
        GGame::Game::ResetForTests();
        engine::Prefs::Open(m_dir);
    }
    static engine::PreferenceStore& Store() { return engine::Prefs::Get(); }

  private:
    std::filesystem::path m_dir;
};
