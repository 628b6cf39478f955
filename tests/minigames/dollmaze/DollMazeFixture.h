#pragma once
// Doll maze on the mini-game fixture: a template by difficulty, the finger on the joystick where the
// bot puts it (press, drag a direction, lift; a quick tap), and the character set down on a block of
// the maze for the cases that need it somewhere in particular.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/contest/dollmaze/DollMazeBot.h"
#include "minigames/contest/dollmaze/DollMazeLevel.h"
#include "minigames/contest/dollmaze/DollMazeMiniGame.h"
#include "minigames/contest/dollmaze/MazeDoll.h"
#include "minigames/contest/dollmaze/MazeLayout.h"
#include "minigames/contest/dollmaze/MazePlayer.h"

class DollMazeFixture : public MiniGameFixture {
  protected:
    void StartDifficulty(int n, uint32_t seed = 7) {
        StartLevel("Level/DollMaze/Level_" + std::to_string(n), seed);
        ASSERT_NE(Level(), nullptr);
        ASSERT_NE(Level()->Player, nullptr);
    }
    DollMazeLevel* Level() const { return LevelAs<DollMazeLevel>(); }
    MazePlayer& Player() const { return *Level()->Player; }
    DollMazeMiniGame* Game() const { return dynamic_cast<DollMazeMiniGame*>(GamePlay::Instance->MiniGame); }
    engine::Vector3 At() const { return Player().GetTransform().Position(); }

    static engine::Vector2 Centre() { return DollMazeBot::JoystickCentre(); }
    // Down on the joystick; the press lands with the next frame.
    void Down() {
        Press(Centre());
        Step();
    }
    // The finger, already down, moved by offset pixels from where it went down.
    void DragBy(const engine::Vector2& offset) {
        Move(Centre() + offset);
        Step();
    }
    void Up() {
        Release(Centre());
        Step();
    }
    void Tap() {
        Down();
        Up();
    }
    // Walks for a time with the finger dragged by offset, then lifts it.
    void Walk(const engine::Vector2& offset, double seconds) {
        Down();
        DragBy(offset);
        StepSeconds(seconds);
        Up();
    }
    // The world centre of a block of the maze (column, row as the layout draws them).
    engine::Vector3 Cell(int column, int row) const {
        const MazeLayout& maze = *Level()->Maze;
        return maze.GetTransform().TransformPoint(maze.CellCentre(column, row));
    }
    void PutPlayerAt(const engine::Vector3& at) {
        Player().GetTransform().SetPosition(at);
        Step();
    }
};
