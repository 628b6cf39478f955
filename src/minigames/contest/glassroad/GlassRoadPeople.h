#pragma once
// The runner on the glass bridge: an animated body that hops from stop to stop (MoveTo, 0.6 s at an
// even speed, the hop's height coming from its "RightStep"/"LeftStep" animations), cheers at the end
// and falls as a ragdoll through a breaking panel. Its ragdoll ignores everything beside it under the
// level, so that it drops through the bridge.

#include <functional>

#include "engine/math/Math.h"
#include "minigames/common/RagdollPeople.h"

class GlassRoadPeople : public RagdollPeople {
  public:
    static constexpr float MoveDura = 0.6f;
    static constexpr float TurnDura = 0.3f;

    void Awake() override;
    // Moves to the target's x and z at its own height, then calls done.
    void MoveTo(const engine::Vector3& target, std::function<void()> done);
    void Finish();
};
