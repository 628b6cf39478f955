#pragma once
// The row of curtains and its animator: the first shuffle shows what the curtains hide ("Appear"),
// covers it again after AppearTime ("Disappear") and shuffles; later shuffles start at once. The
// first shuffle plays "Shuffle1", the second "Shuffle2", every later one "Shuffle3". The animator's
// events call OnObjectsAppear, OnObjectsDisappear and OnShuffleEnd.

#include "engine/core/Component.h"

namespace engine {
class Animator;
class RandomGenerator;
}  // namespace engine

class CurtainParents : public engine::Component {
  public:
    engine::Animator* Anim = nullptr;
    int m_Shuffle = 0;
    float AppearTime = 2.f;
    // A shuffle has ended and a curtain may be picked.
    bool HasShuffle = false;

    // A shuffle (with the showing before the first) is running.
    bool IsShuffle() const { return m_isShuffle; }

    void StartShuffle();
    void OnObjectsAppear();
    void Disappear();
    void OnObjectsDisappear();
    void PlayShuffle();
    void OnShuffleEnd();
    void EnableAnim();
    void DisableAnim();

    // Hands the hidden objects (with the doll's animator and the key slot that go with them) out
    // to the curtains in a random order.
    void DealObjects(engine::RandomGenerator& random);

  private:
    bool m_isShuffle = false;
};
