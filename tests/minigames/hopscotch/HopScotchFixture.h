#pragma once
// Hopscotch on the mini-game fixture: a template by difficulty, and presses of the shape buttons
// where the camera shows them, as a finger's. Tests may read which tile is safe (the bot never does).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/arcade/hopscotch/HopScotchButton.h"
#include "minigames/arcade/hopscotch/HopScotchLevel.h"
#include "minigames/arcade/hopscotch/HopScotchPeople.h"
#include "minigames/arcade/hopscotch/HopScotchTile.h"
#include "minigames/arcade/hopscotch/Timer.h"

class HopScotchFixture : public MiniGameFixture {
  protected:
    void StartDifficulty(int n, uint32_t seed = 7) {
        StartLevel("Level/Hopscotch/Level_" + std::to_string(n), seed);
        ASSERT_NE(Level(), nullptr);
    }
    HopScotchLevel* Level() const { return LevelAs<HopScotchLevel>(); }
    HopScotchPeople& People() const { return *Level()->People; }
    ::Timer& Countdown() const { return *Level()->Timer; }

    HopScotchButton& Button(const std::string& shape) const {
        for (HopScotchButton* b : Level()->Buttons)
            if (b->Shape == shape) return *b;
        ADD_FAILURE() << "no button " << shape;
        return *Level()->Buttons.at(0);
    }
    // The tiles of a row: the safe one, and one that is not (nullptr when the row has none).
    HopScotchTile* TileOf(int row, bool safe) const {
        for (HopScotchTile* t : Level()->Tiles)
            if (t->Row == row && t->IsGreen == safe) return t;
        return nullptr;
    }
    // A shape no tile of the row shows, or "" when every shape is there.
    std::string MissingShape(int row) const {
        for (const char* shape : {"Square", "Sphere", "Triangle"}) {
            bool shown = false;
            for (HopScotchTile* t : Level()->Tiles) shown = shown || (t->Row == row && t->GetShape() == shape);
            if (!shown) return shape;
        }
        return "";
    }

    void PressShape(const std::string& shape) { TapAt(ScreenOf(Button(shape).GetTransform())); }
    // Waits for the first row to take presses.
    void WaitForInput() {
        ASSERT_TRUE(StepUntil([this] { return Level()->CanInput(); }, 3));
    }
    // Presses the safe tile's shape of the current row and waits for the landing.
    void HopSafe() {
        WaitForInput();
        int row = Level()->Row();
        PressShape(TileOf(row, true)->GetShape());
        ASSERT_FALSE(Level()->CanInput()) << "the press made it hop";
        ASSERT_TRUE(StepUntil([&] { return Level()->CanInput() || Decided() || Level()->Row() != row; }, 3));
    }
};
