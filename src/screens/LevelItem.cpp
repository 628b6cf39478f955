/*
 * Turns a level number into one button's look by comparing it with the player's level, and passes
 * clicks up to the enclosing MainScreen. MainScreen calls Reset on its items whenever it shows a
 * page, so the same button stands for different levels over time and OnClick sends the number that
 * was set last.
 */
#include "screens/LevelItem.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "gameflow/GamePlay.h"
#include "gameflow/LevelTable_LevelDatas.h"
#include "screens/MainScreen.h"

void LevelItem::Reset(int lv) {
    m_level = lv;
    int reached = GGame::Game::User().LevelNum();
    if (LevelText) {
        LevelText->SetText(std::to_string(lv));
        LevelText->SetColor(lv > reached ? LevelTextColorLock : LevelTextColorUnlock);
    }
    if (GameText) {
        GamePlay* game = GamePlay::Instance;
        // Without a GamePlay instance or its level table the text is emptied, so that no name from
        // an earlier page stays.
        GameText->SetText(game && game->LevelDatas ? ReadableName(game->LevelDatas->RowFor(lv).Folder) : "");
        GameText->SetColor(lv > reached ? LevelTextColorLock : LevelTextColorUnlock);
    }
    // The badges all go off first, since a reused item may still show the one of its former level.
    // With reached at 5, level 4 gets UnlockStatus, 5 NewStatus and 6 LockStatus.
    for (engine::GameObject* status : {UnlockStatus, NewStatus, LockStatus})
        if (status) status->SetActive(false);
    engine::GameObject* shown = lv < reached ? UnlockStatus : lv == reached ? NewStatus : LockStatus;
    if (shown) shown->SetActive(true);
}

std::string LevelItem::ReadableName(const std::string& folder) {
    std::string name;
    for (char c : folder) {
        // Each capital except a leading one gets a space, so a run of capitals is split too:
        // "ABTest" gives "A B Test".
        if (!name.empty() && c >= 'A' && c <= 'Z') name += ' ';
        name += c;
    }
    return name;
}

void LevelItem::OnClick() {
    if (auto* hall = GetComponentInParent<MainScreen>()) hall->OnClickLevel(m_level);
}

ENGINE_REGISTER_TYPE(LevelItem, void, "LevelItem") {
    type.Field("LevelTextColorUnlock", &LevelItem::LevelTextColorUnlock);
    type.Field("LevelTextColorLock", &LevelItem::LevelTextColorLock);
    type.Field("LevelText", &LevelItem::LevelText);
    type.Field("GameText", &LevelItem::GameText);
    type.Field("UnlockStatus", &LevelItem::UnlockStatus);
    type.Field("NewStatus", &LevelItem::NewStatus);
    type.Field("LockStatus", &LevelItem::LockStatus);
    type.Operation("Reset", &LevelItem::Reset);
    type.Operation("OnClick", &LevelItem::OnClick);
}
