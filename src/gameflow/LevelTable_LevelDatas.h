#pragma once
// The level table: an ordered list of rows played in a cycle, level L taking row (L - 1) mod n.

#include <vector>

#include "engine/core/DataAsset.h"
#include "gameflow/LevelData.h"

namespace GameTable {

class LevelTable_LevelDatas : public engine::DataAsset {
public:
    std::vector<LevelData> LevelDatas;

    // The row for level number level (counted from 1); rows repeat past the end of the table.
    const LevelData& RowFor(int level) const;
    void OnLoaded() override;
};

}  // namespace GameTable
