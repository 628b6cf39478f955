#pragma once
// One row of the level table: which mini-game controller and which level template make up a level.

#include <string>

namespace GameTable {

struct LevelData {
    int LevelID = 0;
    std::string World;
    std::string MiniGame;  // "MiniGame/" + this; may name nothing
    std::string Folder;    // also the mini-game name reported to analytics
    std::string Name;      // "Level/" + Folder + "/" + Name
    int RewardCarSkin = 0;
};

}  // namespace GameTable
