#pragma once
// Candy box pairs on the mini-game fixture: a test presses START and taps boxes where the camera
// shows them, as a finger would, and reads the boxes, the crate and the clock.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "device/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameflow/BotFinger.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/arcade/candybox/Hezi.h"
#include "minigames/arcade/candybox/TKGame.h"

class CandyBoxFixture : public MiniGameFixture {
  protected:
    void Start(const std::string& templatePath = "Level/CandyBox/Level_1", uint32_t seed = 7) {
        StartLevel(templatePath, seed);
        AddSoundPlayer();
        Step();
    }
    TKGame& Game() const { return *LevelAs<TKGame>(); }

    // A tap on the start button.
    void PressStart() { TapButtonIn(*Game().startUI); }
    // Presses START and steps to the end of the first preview, when the clock starts.
    void StartAndWatchPreview() {
        PressStart();
        ASSERT_TRUE(StepUntil([this] { return Game().startTimer; }, 3));
        ASSERT_TRUE(StepUntil([this] { return AllTappable(); }, 1));
    }
    bool AllTappable() const {
        for (const Hezi* box : Game().boxs)
            if (!box->clickAble) return false;
        return !Game().boxs.empty();
    }

    static engine::Vector2 ScreenPoint(const engine::Vector3& world) {
        engine::Vector2 at{0};
        engine::Camera* camera = engine::Camera::Main();
        EXPECT_NE(camera, nullptr);
        if (camera) {
            EXPECT_TRUE(BotFinger::ScreenPoint(*camera, world, at));
        }
        return at;
    }
    void TapBox(const Hezi& box) { TapAt(ScreenPoint(box.GetTransform().Position())); }

    // The boxes of the current stage holding candy kind `kind` (two, in a well-made stage).
    std::vector<Hezi*> BoxesOf(int kind) const {
        std::vector<Hezi*> out;
        for (Hezi* box : Game().boxs)
            if (box->typeID == kind) out.push_back(box);
        return out;
    }
    // Two boxes of the current stage that do not match.
    std::pair<Hezi*, Hezi*> Mismatch() const {
        for (Hezi* a : Game().boxs)
            for (Hezi* b : Game().boxs)
                if (a->typeID != b->typeID && !a->hasFly && !b->hasFly) return {a, b};
        return {nullptr, nullptr};
    }
    // Opens every pair of the current stage, one pair after another.
    void MatchStage() {
        std::vector<int> kinds;
        for (Hezi* box : Game().boxs)
            if (std::find(kinds.begin(), kinds.end(), box->typeID) == kinds.end())
                kinds.push_back(box->typeID);
        for (int kind : kinds) {
            std::vector<Hezi*> pair = BoxesOf(kind);
            ASSERT_EQ(pair.size(), 2u) << "kind " << kind;
            TapBox(*pair[0]);
            StepSeconds(Hezi::OpenDura);
            TapBox(*pair[1]);
            StepSeconds(Hezi::OpenDura);
        }
    }

    std::string Clock() const { return Game().txtTimer->GetText(); }
};
