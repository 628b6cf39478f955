/*
 * Maps level numbers to table rows and checks the table on loading; RowFor divides by the row
 * count, so it relies on OnLoaded having refused an empty table.
 */
#include "gameflow/LevelTable_LevelDatas.h"

#include <cstdint>

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"

namespace GameTable {

// With 5 rows, level 5 gives index 4 and level 6 wraps to 0; level 0 gives -1, which adding n
// turns into 4. The subtraction is done in 64 bits so that the lowest int cannot overflow.
const LevelData& LevelTable_LevelDatas::RowFor(int level) const {
    int n = int(LevelDatas.size());
    // Level numbers below 1 never occur in play; fold them into the table rather than index outside it.
    int index = int(((int64_t(level) - 1) % n + n) % n);
    return LevelDatas[size_t(index)];
}

void LevelTable_LevelDatas::OnLoaded() {
    if (LevelDatas.empty()) throw engine::FieldError("the level table has no rows");
    // The row number in the message counts from 0, so row 0 is level 1.
    for (size_t i = 0; i < LevelDatas.size(); ++i)
        if (LevelDatas[i].Folder.empty() || LevelDatas[i].Name.empty())
            throw engine::FieldError("row " + std::to_string(i) + " names no level template (Folder and Name)");
}

ENGINE_REGISTER_TYPE(LevelData, void, "LevelData") {
    type.Field("LevelID", &LevelData::LevelID, engine::FieldRange::Id());
    type.Field("World", &LevelData::World);
    type.Field("MiniGame", &LevelData::MiniGame);
    type.Field("Folder", &LevelData::Folder);
    type.Field("Name", &LevelData::Name);
    type.Field("RewardCarSkin", &LevelData::RewardCarSkin);
}

ENGINE_REGISTER_TYPE(LevelTable_LevelDatas, void, "LevelTable_LevelDatas") {
    type.Field("LevelDatas", &LevelTable_LevelDatas::LevelDatas);
}

}  // namespace GameTable
