#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemUpdater.h"

// One frame of particle simulation with N looping emitters, each holding its full pool of 100 live
// particles (emission refills what dies, as a confetti shower does).
static void BM_Particles(benchmark::State& state) {
    engine::Engine e(GAMENIGHT_CONTENT_DIR);
    for (int i = 0; i < state.range(0); ++i) {
        auto* go = e.CreateGameObject("Fx" + std::to_string(i));
        go->GetTransform().SetPosition({float(i), 0, 0});
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->MaxParticles = 100;
        ps->EmissionRate = 400;
        ps->StartLifetime = {1.5f, 2.5f};
        ps->StartSpeed = {1, 3};
        ps->GravityModifier = 0.5f;
        ps->SimulationSpace =
            i % 2 ? engine::ParticleSimulationSpace::World : engine::ParticleSimulationSpace::Local;
    }
    for (int f = 0; f < 60; ++f) e.Frame(1.f / 60.f);
    auto* updater = e.GetSystem<engine::ParticleSystemUpdater>();
    int64_t live = 0;
    for (auto _ : state) {
        updater->UpdateAnimation();
        live = 0;
        for (auto* ps : updater->Systems()) live += ps->ParticleCount();
        benchmark::DoNotOptimize(live);
    }
    state.counters["live"] = double(live);
}
BENCHMARK(BM_Particles)->Arg(20);
