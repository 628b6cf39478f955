#pragma once
// Glass road on the mini-game fixture: a template by difficulty, taps where a finger would (on a
// panel or a platform where the camera shows it, or on the runner, where no glass is), and walks
// the bridge the right or the wrong way. Tests may read the pattern the bot never sees.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/contest/glassroad/Glass.h"
#include "minigames/contest/glassroad/GlassRoadLevel.h"
#include "minigames/contest/glassroad/GlassRoadMiniGame.h"
#include "minigames/contest/glassroad/GlassRoadPeople.h"
#include "minigames/contest/glassroad/UIGlassRoad.h"

class GlassRoadFixture : public MiniGameFixture {
  protected:
    void StartDifficulty(int n, uint32_t seed = 7) {
        StartLevel("Level/GlassRoad/Level_" + std::to_string(n), seed);
        ASSERT_NE(Level(), nullptr);
        ASSERT_NE(Game(), nullptr);
        ASSERT_EQ(Game()->Level, Level()) << "the controller found its level";
    }
    GlassRoadLevel* Level() const { return LevelAs<GlassRoadLevel>(); }
    GlassRoadMiniGame* Game() const { return dynamic_cast<GlassRoadMiniGame*>(GamePlay::Instance->MiniGame); }
    GlassRoadPeople& Runner() const { return *Level()->People(); }
    UIGlassRoad& UI() const { return *Game()->UI; }
    static std::string Stored() { return engine::Prefs::Get().GetString(GlassRoadLevel::PrefKey, ""); }

    // Where no glass is: the runner's feet, the ray going on down past the bridge.
    void TapRunner() { TapAt(ScreenOf(Runner().GetTransform())); }
    Glass& Panel(int row, bool safe) const {
        bool right = Level()->LevelData.at(size_t(row)) == 1;
        return *(right == safe ? Level()->RightGlasses : Level()->LeftGlasses).at(size_t(row));
    }
    void TapPanel(int row, bool safe) { TapAt(ScreenOf(Panel(row, safe).GetTransform())); }
    void WaitForStop() {
        ASSERT_TRUE(StepUntil([this] { return !Level()->IsMoving(); }, 3));
    }
    // One step along the route: a checkpoint on any tap, else the safe (or the breaking) panel.
    void StepOn(bool safe = true) {
        if (Level()->NextIsCheckPoint())
            TapRunner();
        else
            TapPanel(Level()->NextRow(), safe);
        ASSERT_TRUE(Level()->IsMoving()) << "the tap moved the runner";
        WaitForStop();
    }
    // Every stop but `left` ones, on the safe panels.
    void CrossAllBut(size_t left) {
        while (Level()->StopsLeft() > left && !Decided()) StepOn();
    }
};
