// A level button of the hall screen: which badge and text colour it shows for a level below, at and
// above the player's level.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/ui/Text.h"
#include "screens/LevelItem.h"

namespace {

// The field shown holds the name of the one badge object expected to be active; the test compares
// it as text with the names it gives the three children, so the spellings have to match.
struct ItemCase {
    int level;
    const char* shown;
    bool lockColour;
};

class LevelItemTest : public ScreensFixture, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(LevelItemTest, ShowsExactlyOneStatusForTheLevel) {
    const ItemCase& c = GetParam();
    Profile().LevelNum(5);
    engine::GameObject* root = engine->CreateGameObject("Item");
    auto* item = root->AddComponent<LevelItem>();
    item->LevelText = engine->CreateGameObject("Text", &root->GetTransform())->AddComponent<engine::Text>();
    // The two colours differ so that the check can tell which one Reset picked.
    item->LevelTextColorUnlock = engine::Color(1, 1, 1, 1);
    item->LevelTextColorLock = engine::Color(0.4f, 0.4f, 0.4f, 1);
    item->UnlockStatus = engine->CreateGameObject("Unlock", &root->GetTransform());
    item->NewStatus = engine->CreateGameObject("New", &root->GetTransform());
    item->LockStatus = engine->CreateGameObject("Lock", &root->GetTransform());

    item->Reset(c.level);
    EXPECT_EQ(item->Level(), c.level);
    EXPECT_EQ(item->LevelText->GetText(), std::to_string(c.level));
    EXPECT_EQ(item->LevelText->GetColor(),
              c.lockColour ? item->LevelTextColorLock : item->LevelTextColorUnlock);
    // Each badge is active exactly when its name is the expected one, so a second badge left on
    // fails just as a missing one does. For level 4, Unlock must be on and New and Lock off.
    for (engine::GameObject* status : {item->UnlockStatus, item->NewStatus, item->LockStatus})
        EXPECT_EQ(status->ActiveSelf(), status->GetName() == c.shown) << status->GetName();
}

// One level below, at and above the 5 stored by the test; level 5 itself still takes the unlocked
// colour.
INSTANTIATE_TEST_SUITE_P(AtLevelFive, LevelItemTest,
                         ::testing::Values(ItemCase{4, "Unlock", false}, ItemCase{5, "New", false},
                                           ItemCase{6, "Lock", true}));

}  // namespace
