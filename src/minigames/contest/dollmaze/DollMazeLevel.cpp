/*
 * Exposes the level's references to the type registry by name; the level holds no logic of its
 * own, and the controller and the character null-check what they read from it.
 */
#include "minigames/contest/dollmaze/DollMazeLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "minigames/contest/dollmaze/MazeDoll.h"
#include "minigames/contest/dollmaze/MazeLayout.h"
#include "minigames/contest/dollmaze/MazePlayer.h"

ENGINE_REGISTER_TYPE(DollMazeLevel, Level, "DollMazeLevel") {
    type.Field("Dolls", &DollMazeLevel::Dolls);
    type.Field("Player", &DollMazeLevel::Player);
    type.Field("FinishRunTo", &DollMazeLevel::FinishRunTo);
    type.Field("Maze", &DollMazeLevel::Maze);
    type.Field("FinishMark", &DollMazeLevel::FinishMark);
}
