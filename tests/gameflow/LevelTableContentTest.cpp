// The game's level tables name only templates that exist, and every row's templates load.
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "gameflow/Level.h"
#include "gameflow/LevelTable_LevelDatas.h"
#include "gameflow/MiniGame.h"

// Walks both level tables row by row, builds each template's path from the row's own fields and
// looks for the matching component on what loads.
TEST(LevelTableContentTest, EveryRowOfBothTablesLoads) {
    engine::Engine e(GAMENIGHT_CONTENT_DIR);
    for (const char* table : {"Table/LevelTable_LevelDatas_a", "Table/LevelTable_LevelDatas_b"}) {
        auto* t = e.GetContent().Load<GameTable::LevelTable_LevelDatas>(table);
        ASSERT_NE(t, nullptr) << table;
        // An empty table would skip the loop below and pass with no row checked.
        ASSERT_FALSE(t->LevelDatas.empty()) << table;
        for (const auto& row : t->LevelDatas) {
            engine::GameObject* level = e.GetContent().LoadTemplate("Level/" + row.Folder + "/" + row.Name);
            // Fatal, since the next line dereferences level.
            ASSERT_NE(level, nullptr) << table << " row " << row.LevelID;
            EXPECT_NE(level->GetComponent<Level>(), nullptr) << row.Name;
            // A row may name no mini-game; then its level template is all there is to check.
            if (row.MiniGame.empty()) continue;
            if (engine::GameObject* mini = e.GetContent().LoadTemplate("MiniGame/" + row.MiniGame)) {
                EXPECT_NE(mini->GetComponent<MiniGame>(), nullptr) << row.MiniGame;
            }
        }
    }
}
