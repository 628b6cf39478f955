#pragma once
// One hole of the whac-a-mole row and the doll in it. Its animator holds the doll's life: closed
// ("Hole_Idle_Close"), rising ("Hole_Opening"), up ("Hole_Idle", where the doll grows angrier until
// its animation calls GettingMad). Closed, it tries to open now and then (Schedule) on the rules of
// its game; a strike that lands (OnHit) knocks the doll down and tries again a second later.

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}
class WhacAMoleMiniGame;

class DollHole : public engine::Component {
  public:
    // Seconds after a hit before the hole tries to open again.
    static constexpr float RescheduleDura = 1.f;

    engine::Animator* Anim = nullptr;
    WhacAMoleMiniGame* MiniGame = nullptr;

    static const uint32_t IdleCloseHash;
    static const uint32_t OpeningHash;
    static const uint32_t IdleHash;

    // The doll is rising or up: a strike can hit it.
    bool CanHit() const;
    bool IsHoleClose() const;

    void SetStart(bool forceOpen);
    void Schedule();
    void SetStopSchedule();
    void Close();
    void OnFail();
    void GettingMad();
    void OnHit();

  private:
    uint32_t StateHash() const;
    void Open();
};
