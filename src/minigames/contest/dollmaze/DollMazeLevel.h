#pragma once
// The doll maze level: the maze, the dolls that watch it, the character and the end point the
// character walks to once it has passed the finish. DollMazeMiniGame takes the input and reports.

#include <vector>

#include "gameflow/Level.h"

class MazeDoll;
class MazeLayout;
class MazePlayer;

class DollMazeLevel : public Level {
  public:
    std::vector<MazeDoll*> Dolls;
    MazePlayer* Player = nullptr;
    engine::GameObject* FinishRunTo = nullptr;
    MazeLayout* Maze = nullptr;
    // The finish as the player sees it (the marked gate), for whoever looks for it on screen.
    engine::GameObject* FinishMark = nullptr;
};
