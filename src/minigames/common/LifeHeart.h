#pragma once
// One life heart of the duel games (finger guess, red hand): three children in a fixed order, 0 the
// break effect (hidden while the heart is whole), 1 the plate whose renderer shows the heart's colour,
// 2 the heart's body. The games record an intact body's pose once, put every heart back to it at the
// start of a game and break the heart of each life lost.

#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class LifeHeart {
  public:
    static constexpr size_t EffectChild = 0, PlateChild = 1, BodyChild = 2;

    // The child at index, or none when the heart has fewer.
    static engine::Transform* Child(engine::GameObject& heart, size_t index);
    // Reads the local scale and position of the heart's body; leaves them as they are when it has none.
    static void RecordBody(engine::GameObject& heart, engine::Vector3& scale, engine::Vector3& position);
    // Whole again: the body at the recorded pose, the plate opaque white, the break effect hidden.
    static void Restore(engine::GameObject& heart, const engine::Vector3& scale,
                        const engine::Vector3& position);
    // Plays "Heart_Hurt" on the heart's animator; the plate tweens to opaque black over 0.3 s while
    // its alpha dips to 0.5 in 0.05 s and comes back to 1 in 0.1 s; the break effect shows.
    static void Break(engine::GameObject& heart);
};
