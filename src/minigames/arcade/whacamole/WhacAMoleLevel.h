#pragma once
// The whac-a-mole scene: the row of holes, for each the point the hammer strikes it from, and the
// hammer. Its controller (WhacAMoleMiniGame) sends it the taps that found a doll.

#include <vector>

#include "gameflow/Level.h"

namespace engine {
class GameObject;
}
class DollHole;
class Hammer;

class WhacAMoleLevel : public Level {
  public:
    std::vector<DollHole*> DollHoles;
    // Where the hammer strikes each hole from: one per hole, in the same order.
    std::vector<engine::GameObject*> Positions;
    ::Hammer* Hammer = nullptr;

    void Awake() override;
    // The hole's index in DollHoles, -1 when it is not one of them.
    int GetSelect(const DollHole* dollHole) const;
    // Strikes the hole unless a strike is under way (the tap is dropped then).
    void Hit(DollHole& dollHole);
};
