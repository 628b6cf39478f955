#pragma once
// The dodger: a ragdoll body that stands on kinematic limbs whose colliders stay on while it stands,
// so that the balls meet it; its spine is bent by the level, not by an animation. EnableRagdoll (the
// level's PlayerDead) lets it collapse.

#include "minigames/common/RagdollPeople.h"

class DodgerPeople : public RagdollPeople {
  public:
    void Awake() override;
};
