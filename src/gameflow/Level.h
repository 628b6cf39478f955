#pragma once
// Bases of the objects a level is made of. The game flow controller holds one live Level and at
// most one live MiniGame; it calls PlayConfettiFx on both when the level is won, and levels report
// back through LevelContext::GameSuccess / GameFail (LevelContext.h: all a level may use of the game).

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

class Level : public engine::Component {
public:
    virtual void PlayConfettiFx() {}
    void Start() override { OnStart(); }

protected:
    virtual void OnStart() {}
    // Makes the character des look like old: its local pose, and the look and active state of each
    // drawn part under des taken from the part of the same name directly under old.
    void MatchPeople(engine::Transform& des, engine::Transform& old);
};

// A level that celebrates with its own confetti and reports through Succ and Fail.
class LevelCommon : public Level {
public:
    engine::ParticleSystem* ConfettiFx = nullptr;

    void PlayConfettiFx() override;
    void Succ();
    void Fail();
};
