#pragma once
// The real binary on one mini-game only: a private copy of the game's content whose level tables hold
// just that game's rows (renumbered from 1), so a run starts at its first level. Shoot() takes a
// window screenshot (WindowShot.h); PlayHeadless() plays whole levels with the bot and returns stdout.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "render/WindowShot.h"

class OneGameWindow {
  public:
    // folder is the mini-game's folder as the level table names it ("Ddakji").
    explicit OneGameWindow(const std::string& folder) : m_folder(folder) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir =
            std::filesystem::temp_directory_path() /
            ("gamenight_" + folder + "_" + std::to_string(::getpid()) + "_" + (test ? test->name() : "run"));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        std::filesystem::copy(GAMENIGHT_CONTENT_DIR, ContentDir(), std::filesystem::copy_options::recursive);
        for (const char* table : {"LevelTable_LevelDatas_a.json", "LevelTable_LevelDatas_b.json"}) {
            std::filesystem::path path = ContentDir() / "Table" / table;
            nlohmann::json doc = nlohmann::json::parse(std::ifstream(path));
            // The folder's rows, easiest template first, whatever order the game's table mixes them in.
            std::vector<nlohmann::json> picked;
            for (const nlohmann::json& row : doc["LevelDatas"])
                if (row["Folder"] == folder) picked.push_back(row);
            std::stable_sort(picked.begin(), picked.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
                return a["Name"].get<std::string>() < b["Name"].get<std::string>();
            });
            nlohmann::json rows = nlohmann::json::array();
            for (nlohmann::json& row : picked) {
                row["LevelID"] = int(rows.size()) + 1;
                rows.push_back(row);
            }
            doc["LevelDatas"] = rows;
            std::ofstream(path) << doc.dump(1);
        }
    }
    ~OneGameWindow() {
        if (!::testing::Test::HasFailure()) std::filesystem::remove_all(m_dir);
    }

    std::filesystem::path Dir() const { return m_dir; }
    std::filesystem::path ContentDir() const { return m_dir / "content"; }

    // The window after `frames` frames (1/60 s of game time each) at 540 x 960; extra is more of the
    // command line ("--autoplay --seed 3"). Each shot has its own fresh data directory.
    void Shoot(int frames, const std::string& extra, Picture& out) {
        std::string name = "shot" + std::to_string(m_shots++);
        std::filesystem::path shot = m_dir / (name + ".png"), err = m_dir / (name + ".txt");
        std::string args = " " + extra + " --size 540x960 --frames " + std::to_string(frames) +
                           " --content-dir '" + ContentDir().string() + "' --data-dir '" +
                           (m_dir / ("data" + name)).string() + "' --screenshot '" + shot.string() +
                           "' >/dev/null 2>'" + err.string() + "'";
        ShootWindow(args, shot, err, out);
        if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(out.width, 540);
        ASSERT_EQ(out.height, 960);
    }

    // The outcome lines of a headless bot run of `levels` levels; extra is more of the command line
    // ("--bot-skill 0"). A bot that cannot get through would play on for ever: the run is cut after
    // two minutes.
    std::string PlayHeadless(int levels, int seed, const std::string& extra = "") {
        std::string cmd = std::string("timeout 120 '") + GAMENIGHT_BINARY +
                          "' --headless --autoplay --levels " + std::to_string(levels) + " --seed " +
                          std::to_string(seed) + " " + extra + " --content-dir '" + ContentDir().string() +
                          "' --data-dir '" + (m_dir / ("run" + std::to_string(m_runs++))).string() +
                          "' 2>/dev/null";
        std::string lines;
        if (FILE* p = popen(cmd.c_str(), "r")) {
            char buf[512];
            while (fgets(buf, sizeof buf, p)) lines += buf;
            pclose(p);
        }
        return lines;
    }

    // A headless bot run of `levels` levels prints one outcome line per level, each naming its
    // template ("level 2 <Folder>/Level_2: ...").
    void ExpectEveryLevelPlayed(int levels, int seed) {
        std::string lines = PlayHeadless(levels, seed);
        for (int n = 1; n <= levels; ++n) {
            std::string line =
                "level " + std::to_string(n) + " " + m_folder + "/Level_" + std::to_string(n) + ": ";
            EXPECT_NE(lines.find(line), std::string::npos) << "seed " << seed << "\n" << lines;
        }
    }

  private:
    std::string m_folder;
    std::filesystem::path m_dir;
    int m_shots = 0, m_runs = 0;
};
