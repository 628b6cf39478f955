// Physics costs: one fixed step of a pile of bodies, and batches of rays against a field of colliders.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

std::unique_ptr<Engine> MakeEngine() {
    auto dir = std::filesystem::temp_directory_path() / "gamenight_physics_bench";
    std::filesystem::create_directories(dir);
    return std::make_unique<Engine>(dir.string());
}

GameObject* AddBox(Engine& e, Vector3 pos, Vector3 size) {
    GameObject* go = e.CreateGameObject("box");
    go->GetTransform().SetPosition(pos);
    go->AddComponent<BoxCollider>()->Size = size;
    return go;
}

// n dynamic bodies (boxes and balls) in a loose grid over a ground, still tumbling onto it and into
// each other: the busy part of a step, not a sleeping pile.
void BM_PhysicsStep(benchmark::State& state) {
    auto e = MakeEngine();
    AddBox(*e, {0, -0.5f, 0}, {100, 1, 100});
    int n = int(state.range(0));
    for (int i = 0; i < n; ++i) {
        float x = float(i % 10) * 1.5f - 7, z = float((i / 10) % 10) * 1.5f - 7,
              y = 0.6f + float(i / 100) * 1.2f;
        GameObject* go = e->CreateGameObject("body");
        go->GetTransform().SetPosition({x, y, z});
        if (i % 2)
            go->AddComponent<SphereCollider>();
        else
            go->AddComponent<BoxCollider>();
        go->AddComponent<Rigidbody>();
    }
    PhysicsWorld& world = *e->GetSystem<PhysicsWorld>();
    for (int i = 0; i < 10; ++i) world.PhysicsStep(0.02f);  // settle the build and first contacts
    int steps = 0;
    for (auto _ : state) {
        world.PhysicsStep(0.02f);
        // Keep the pile awake and moving, so every iteration measures a full step.
        if (++steps % 50 == 0) {
            state.PauseTiming();
            for (Rigidbody* rb : e->FindObjectsOfType<Rigidbody>())
                rb->AddForce({0, 4, 0}, ForceMode::VelocityChange);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PhysicsStep)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

// n rays per iteration against 200 colliders (static boxes and spheres on two layers, and some
// kinematic bodies), half with a layer mask.
void BM_Raycast(benchmark::State& state) {
    auto e = MakeEngine();
    for (int i = 0; i < 200; ++i) {
        float x = float(i % 20) * 2 - 19, z = float(i / 20) * 2 - 9;
        GameObject* go = e->CreateGameObject("target");
        go->GetTransform().SetPosition({x, float(i % 3), z});
        go->SetLayer(i % 2 ? 8 : 9);
        if (i % 4 == 0)
            go->AddComponent<SphereCollider>();
        else
            go->AddComponent<BoxCollider>()->Size = {1, 1, 1};
        if (i % 10 == 0) go->AddComponent<Rigidbody>()->IsKinematic = true;
    }
    PhysicsWorld& world = *e->GetSystem<PhysicsWorld>();
    world.PhysicsStep(0.02f);
    int n = int(state.range(0));
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            Vector3 origin(float(i % 40) - 20, 10, float((i / 40) % 20) - 10);
            Ray ray{origin, Vec3::Normalized(Vector3(0.1f, -1, 0.05f))};
            RaycastHit hit;
            hits += world.Raycast(ray, hit, Physics::Infinity, i % 2 ? Layers::Mask(8) : Layers::Everything,
                                  false);
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Raycast)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
