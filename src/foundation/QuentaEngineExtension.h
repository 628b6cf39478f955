#pragma once
// Helpers for clip animations (the simple clip player): pose an object at a point of its default
// clip, or play that clip again from its start.

namespace engine {
class Animation;
}

class QuentaEngineExtension {
  public:
    // Poses the object at normalised time t of the default clip and leaves it still there.
    static void MoveToNormalizedTime(engine::Animation& anim, float t);
    // Restarts the default clip from 0, even when it is playing or the player was switched off.
    static void PlayFromStart(engine::Animation& anim);
};
