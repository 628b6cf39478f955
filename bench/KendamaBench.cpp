// Kendama: loading its hardest template, and one frame of play with every ball on its way (rolling
// down the track, through the moving ring and past the swinging kendama) under physics. The set-up
// is the mini-game tests' own; balls that fall past the kendama are put back at the top of the track
// so that the frame stays this busy.
#include <benchmark/benchmark.h>

#include "MiniGameBench.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/arcade/kendama/KendamaBall.h"
#include "minigames/arcade/kendama/KendamaBot.h"
#include "minigames/arcade/kendama/KendamaLevel.h"

namespace {

constexpr const char* Hardest = "Level/Kendama/Level_3";

BENCHMARK_CAPTURE(BM_LevelLoad, Kendama, Hardest)->Unit(benchmark::kMillisecond);

void TapOnce(MiniGameWorld& world) {
    MiniGameWorld::Press(KendamaBot::TouchPoint());
    world.Step();
    MiniGameWorld::Release(KendamaBot::TouchPoint());
}

void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    if (!StartBenchLevel(world, state, templatePath)) return;
    KendamaLevel& level = *world.LevelAs<KendamaLevel>();
    // Nothing ends the level here: no ball is lost and no cup catches.
    engine::Transform* root = &level.GetTransform();
    if (engine::Transform* out = root->Find("Deactivator"))
        out->GetGameObject().GetComponent<engine::Collider>()->SetEnabled(false);
    for (engine::GameObject* cup : level.CorrectPosArray)
        cup->GetComponent<engine::Collider>()->SetEnabled(false);
    for (size_t i = 0; i < level.Balls().size(); ++i) {
        TapOnce(world);
        for (int f = 0; f < 60 && !level.Balls()[i]->IsOnRoad; ++f) world.Step();
        for (int f = 0; f < 40; ++f) world.Step();
    }
    const engine::Vector3 restart(-3.3f, 8.0f, 0);
    int recycled = 0;
    for (auto _ : state) {
        world.Step();
        for (KendamaBall* ball : level.Balls()) {
            if (ball->GetTransform().Position().y > -2.f) continue;
            ball->GetTransform().SetPosition(restart);
            ball->Rig->SetVelocity(engine::Vector3(0));
            ++recycled;
        }
    }
    state.counters["recycled"] = recycled;
}
BENCHMARK_CAPTURE(BM_LevelFrame, Kendama, Hardest)->Unit(benchmark::kMicrosecond);

}  // namespace
