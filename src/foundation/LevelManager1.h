#pragma once
// A stateless service that GGame::Game creates on request; nothing in the game relies on it yet.

#include "foundation/Singleton.h"

class LevelManager1 {
  public:
    void Init() {}

  private:
    friend class GGame::Singleton<LevelManager1>;
    LevelManager1() = default;
};
