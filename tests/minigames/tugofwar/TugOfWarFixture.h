#pragma once
// Tug of war on the mini-game fixture: a template by difficulty, taps where the bot taps, and a
// steady tapper that keeps the bar in its window as a careful player would.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/contest/tugofwar/TugOfWarBot.h"
#include "minigames/contest/tugofwar/TugOfWarLevel.h"
#include "minigames/contest/tugofwar/TugOfWarPeople.h"
#include "minigames/contest/tugofwar/UITugOfWar.h"

class TugOfWarFixture : public MiniGameFixture {
  protected:
    void StartDifficulty(int n, uint32_t seed = 7) {
        StartLevel("Level/TugOfWar/Level_" + std::to_string(n), seed);
        ASSERT_NE(Level(), nullptr);
        ASSERT_NE(Level()->UI, nullptr);
    }
    TugOfWarLevel* Level() const { return LevelAs<TugOfWarLevel>(); }
    UITugOfWar& UI() const { return *Level()->UI; }

    // A tap on the game area, down and up as a finger gives it.
    void Tap() {
        Press(TugOfWarBot::TouchPoint());
        Step();
        Release(TugOfWarBot::TouchPoint());
        Step();
    }
    // The window's middle in the frame's units.
    float WindowMiddle() const { return UI().Arrow->AnchoredPosition.y; }
    float BarTop() const { return UI().FillTop->AnchoredPosition.y; }
    // Taps whenever the bar's top is below the window's middle, for at most seconds, until the
    // level is decided.
    void TapToTheWindow(double seconds) {
        double end = Now() + seconds;
        while (Now() < end && !Decided()) {
            if (UI().IsEnded()) {
                Step();
                continue;
            }
            if (BarTop() < WindowMiddle())
                Tap();
            else
                Step(2);
        }
    }
    // Keeps the pull undecided for seconds: taps the bar up into the window while behind, lets it
    // drain away while ahead.
    void PullEven(double seconds) {
        double end = Now() + seconds;
        while (Now() < end && !UI().IsEnded()) {
            if (UI().Score() < 0 && BarTop() < WindowMiddle())
                Tap();
            else
                Step(2);
        }
    }
    static std::string State(engine::Animator* a) { return std::string(a->GetCurrentStateInfo().name); }
};
