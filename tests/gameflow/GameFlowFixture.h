/*
 * Gives game flow tests a small playable game built from generated content. StartGame writes the
 * table, templates and scene, loads the scene and steps one frame, after which the GamePlay
 * instance and its level can be read. Preferences live in memory, and the game state is reset
 * before and after each test, so no progress carries over. TestLevel records what the game did to
 * it, and its Row tells which table row was loaded.
 */
#pragma once
// A main scene with a GamePlay over a scratch content folder: a level table of `rows` rows, each
// naming the test level template "Level/Test/Row<i>" whose root carries a TestLevel.

#include <string>

#include "EngineFixture.h"
#include "engine/prefs/Prefs.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "gameflow/GamePlay.h"
#include "gameflow/Level.h"

class TestLevel : public Level {
public:
    // Stays -1 until content sets it, since real rows count from 0.
    int Row = -1;
    bool started = false;
    int confetti = 0;
    void PlayConfettiFx() override { ++confetti; }

protected:
    void OnStart() override { started = true; }
};

class GameFlowFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Prefs::OpenInMemory();
        GGame::Game::ResetForTests();
    }
    // The engine goes first and the store closes last, so components still find both while they
    // end.
    void TearDown() override {
        EngineFixture::TearDown();
        GGame::Game::ResetForTests();
        engine::Prefs::Close();
    }

    void WriteGame(int rows) {
        std::string table = R"({"type": "LevelTable_LevelDatas", "LevelDatas": [)";
        for (int i = 0; i < rows; ++i) {
            // Level IDs count from 1 and rows from 0: row 0 is level 1.
            table += (i ? "," : "") + std::string(R"({"LevelID": )") + std::to_string(i + 1) +
                     R"(, "Folder": "Test", "Name": "Row)" + std::to_string(i) + R"("})";
            WriteContent("Level/Test/Row" + std::to_string(i),
                         R"({"name": "Row", "components": [{"type": "TestLevel", "Row": )" + std::to_string(i) + "}]}");
        }
        table += "]}";
        WriteContent("Table/LevelTable_LevelDatas_a", table);
        WriteContent("Table/LevelTable_LevelDatas_b", table);
        WriteContent("Scenes/Main", R"({"objects": [{"name": "GamePlay", "components": [{"type": "GamePlay"}]}]})");
    }
    GamePlay& StartGame(int rows = 3) {
        WriteGame(rows);
        engine->LoadSceneNow("Main");
        Step();
        return *GamePlay::Instance;
    }
    TestLevel* CurrentTestLevel() { return dynamic_cast<TestLevel*>(GamePlay::Instance->Level); }
    User& Profile() { return GGame::Game::User(); }
};
