// Animation costs: one animation step with many animators, each playing a looping two-key
// transform track.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"

namespace {

std::string AnimationContent() {
    auto dir = std::filesystem::temp_directory_path() / "gamenight_bench_animation";
    std::filesystem::create_directories(dir / "Animators");
    std::ofstream(dir / "Animators" / "Bob.json")
        << R"({"states": [{"name": "Bob", "clip": {"length": 1, "loop": true,
        "tracks": [{"path": "", "property": "localPosition",
                    "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 1, 0]}]}]}}]})";
    return dir.string();
}

void BM_Animators(benchmark::State& state) {
    engine::Engine e(AnimationContent());
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = e.CreateGameObject("Bobber" + std::to_string(i));
        auto* a = go->AddComponent<engine::Animator>();
        a->SetController("Animators/Bob");
        // Spread the phases so that the work is not one repeated pose.
        a->Play("Bob", 0, float(i) / float(count));
    }
    e.Frame(1 / 60.f);  // binds every clip
    auto& system = engine::AnimationSystem::Of(e);
    for (auto _ : state) system.UpdateAnimation();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Animators)->Arg(500);

}  // namespace
