/*
 * Turns a tapped hole into a hammer strike by pairing DollHoles and Positions through their shared
 * index. A missing strike point is no error at the tap: Hit leaves the hammer where it is.
 */
#include "minigames/arcade/whacamole/WhacAMoleLevel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "minigames/arcade/whacamole/DollHole.h"
#include "minigames/arcade/whacamole/Hammer.h"

ENGINE_REGISTER_TYPE(WhacAMoleLevel, Level, "WhacAMoleLevel") {
    type.Field("DollHoles", &WhacAMoleLevel::DollHoles);
    type.Field("Positions", &WhacAMoleLevel::Positions);
    type.Field("Hammer", &WhacAMoleLevel::Hammer);
}

void WhacAMoleLevel::Awake() {
    // A hole without its strike point could never be hit: say so once rather than at every tap.
    if (Positions.size() < DollHoles.size())
        engine::Log::Warn(
            "whac-a-mole: {} holes but {} strike positions; the holes without one cannot be hit",
            DollHoles.size(), Positions.size());
}

int WhacAMoleLevel::GetSelect(const DollHole* dollHole) const {
    auto it = std::find(DollHoles.begin(), DollHoles.end(), dollHole);
    return it == DollHoles.end() ? -1 : int(it - DollHoles.begin());
}

// With 5 holes and 4 positions the last hole has index 4, which fails the size check. A null
// position or a hole that is not in the list ends the same way.
void WhacAMoleLevel::Hit(DollHole& dollHole) {
    if (!Hammer || Hammer->IsHiting()) return;
    int index = GetSelect(&dollHole);
    if (index < 0 || size_t(index) >= Positions.size() || !Positions[size_t(index)]) return;
    Hammer->Hit(dollHole, Positions[size_t(index)]->GetTransform());
}
