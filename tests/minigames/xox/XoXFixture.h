#pragma once
// Tic-tac-toe on the mini-game fixture: a test taps X or O on the overlay and the cells where the
// camera shows them, as a finger would, and can steer the rival's random pick by seeding the shared
// generator before it draws (the pick is the only draw the level makes). Sounds and vibrations are
// those the level asked the game's sound player and the phone's vibrator for.

#include <algorithm>
#include <string>

#include "device/AudioManager.h"
#include "device/VibratorAndroid.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/paint/PaintBrush.h"
#include "engine/paint/Paintable.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "gameflow/BotFinger.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/arcade/xox/UIXoX.h"
#include "minigames/arcade/xox/XoXBoardView.h"
#include "minigames/arcade/xox/XoXHand.h"
#include "minigames/arcade/xox/XoXLevel.h"
#include "platform/device/Test2Quenta.h"

class XoXFixture : public MiniGameFixture {
  protected:
    void Start(const std::string& templatePath = "Level/XoX/Level_1", uint32_t seed = 7) {
        platform::Test2Quenta::ResetForTests();
        StartLevel(templatePath, seed);
        AddSoundPlayer();
        Engine().CreateGameObject("VibratorAndroid")->AddComponent<VibratorAndroid>();
        Step();
    }
    XoXLevel& Game() const { return *LevelAs<XoXLevel>(); }
    XoXHand& Player() const { return *Game().PlayerHand; }
    XoXHand& Rival() const { return *Game().OpponentHand; }

    engine::Button& ChoiceButton(bool x) const {
        auto* button = Game()
                           .ButtonsGroupAnimator->GetTransform()
                           .Find(x ? "ButtonX" : "ButtonO")
                           ->GetGameObject()
                           .GetComponent<engine::Button>();
        EXPECT_NE(button, nullptr);
        return *button;
    }
    // Taps X or O once the buttons have come in.
    void Choose(bool x) {
        Step(30);
        ASSERT_TRUE(m_finger.TapWidget(ChoiceButton(x)));
        Step(2);
    }
    // Chooses and steps until the board takes taps.
    void ChooseAndReachTable(bool x = true) {
        Choose(x);
        ASSERT_FALSE(Game().IsSelecting());
        ASSERT_TRUE(StepUntil([this] { return Game().CanInput(); }, 5));
    }

    engine::Vector2 CellPoint(int idx) const {
        engine::Vector2 at{0};
        engine::Camera* camera = engine::Camera::Main();
        EXPECT_NE(camera, nullptr);
        if (camera)
            EXPECT_TRUE(
                BotFinger::ScreenPoint(*camera, Game().Cells.at(size_t(idx))->GetTransform().Position(), at));
        return at;
    }
    // A finger's tap on a cell: down in one frame, up (the click) in the next.
    void TapCell(int idx) {
        const engine::Vector2 at = CellPoint(idx);
        Press(at);
        Step();
        Release(at);
        Step();
    }
    bool Drawing() const { return Player().IsDrawing() || Rival().IsDrawing(); }
    // Steps until the board takes the player's tap again (or the level has a line or is decided).
    bool StepUntilPlayerTurn(double maxSeconds = 15) {
        return StepUntil(
            [this] { return Decided() || (Game().IsPlayerTurn() && Game().CanInput() && !Drawing()); },
            maxSeconds);
    }
    // Seeds the shared generator so that the rival's coming pick is cell idx; call after the
    // player's mark has settled, before the rival draws.
    void SteerRival(int idx) {
        const auto& free = Game().FreeCells();
        auto it = std::find(free.begin(), free.end(), Game().Cells.at(size_t(idx)));
        ASSERT_NE(it, free.end()) << "cell " << idx << " is not free";
        const int want = int(it - free.begin());
        for (uint32_t seed = 1;; ++seed) {
            engine::RandomGenerator probe(seed);
            if (probe.Range(0, int(free.size())) != want) continue;
            engine::Random::InitState(seed);
            return;
        }
    }
    // The player marks cell mine; the rival answers on cell theirs (none: -1).
    void PlayTurn(int mine, int theirs) {
        ASSERT_TRUE(StepUntilPlayerTurn()) << "turn of cell " << mine;
        TapCell(mine);
        ASSERT_EQ(Game().Mark(mine), XoXLevel::PlayerMark);
        if (theirs < 0) return;
        ASSERT_TRUE(StepUntil([this] { return !Game().IsPlayerTurn(); }, 10));
        SteerRival(theirs);
        ASSERT_TRUE(StepUntil([this, theirs] { return Game().Mark(theirs) == XoXLevel::OpponentMark; }, 2));
    }

    XoXBoardView Board() const {
        return XoXBoardView(*Game().GetComponentInChildren<engine::Paintable>(), Game().Cells);
    }
    static size_t Vibrations() { return platform::Test2Quenta::Requests().size(); }
    static bool SoundPlayed(const std::string& clip) {
        if (!AudioManager::Instance) return false;
        for (engine::AudioSource* s : AudioManager::Instance->audioSourceList)
            if (s->Clip == clip) return true;
        return false;
    }

    BotFinger m_finger{0};
};
