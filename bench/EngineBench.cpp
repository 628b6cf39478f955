// Core engine costs: a frame of many per-frame components, routines, and instantiating a template.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

namespace {

// Times the core engine by stepping an Engine by hand at 1/60 s a frame, with a small mover
// component as the load. The mover shifts its transform on each update, and its routine flips the
// direction at intervals. Each benchmark builds its own Engine over a scratch content folder, does
// its set-up before the timed part, then measures plain frames, frames with routines, template
// copies or mass destruction.
class BenchMover : public engine::Component {
  public:
    float Speed = 1.f;
    void Update() override {
        engine::Transform& t = GetTransform();
        t.SetLocalPosition(t.LocalPosition() + engine::Vector3(Speed * 0.001f, 0, 0));
    }
    engine::Routine Wait() {
        // Never finishes, so the number of live routines stays constant for the whole run. At 1/60
        // s a frame, 0.05 s is about three frames between flips.
        for (;;) {
            co_await engine::WaitSeconds(0.05f);
            Speed = -Speed;
        }
    }
};

// The name must match the "type" string in Crowd.json, and the Speed field is what lets the
// template set 2 over the default 1.
ENGINE_REGISTER_TYPE(BenchMover, void, "BenchMover") {
    type.Field("Speed", &BenchMover::Speed);
}

std::string ScratchContent() {
    auto dir = std::filesystem::temp_directory_path() / "gamenight_bench_content";
    std::filesystem::create_directories(dir / "Bench");
    // A 200-object template: 20 groups of 9 children, each with a renderer and a mover.
    std::ofstream out(dir / "Bench" / "Crowd.json");
    out << R"({"name": "Crowd", "children": [)";
    for (int g = 0; g < 20; ++g) {
        out << (g ? "," : "") << R"({"name": "G)" << g << R"(", "position": [)" << g
            << R"(, 0, 0], "children": [)";
        for (int c = 0; c < 9; ++c)
            out << (c ? "," : "") << R"({"name": "C)" << c
                << R"(", "components": [{"type": "Renderer", "Shape": "Capsule", "Color": "#ff8040"}, {"type": "BenchMover", "Speed": 2}]})";
        out << "]}";
    }
    out << "]}";
    // The stream closes as the function returns, so the JSON is flushed before the caller's Engine
    // can read it.
    return dir.string();
}

void BM_EngineFrame(benchmark::State& state) {
    engine::Engine e(ScratchContent());
    for (int i = 0; i < state.range(0); ++i) e.CreateGameObject("o")->AddComponent<BenchMover>();
    // Start-up work of the first frames stays out of the timing.
    for (int i = 0; i < 10; ++i) e.Frame(1.f / 60.f);
    for (auto _ : state) e.Frame(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Routines(benchmark::State& state) {
    engine::Engine e(ScratchContent());
    for (int i = 0; i < state.range(0); ++i) {
        auto* m = e.CreateGameObject("o")->AddComponent<BenchMover>();
        m->SetEnabled(true);
        // Update still runs on these movers, so the figure covers both the routines and the moves.
        m->StartRoutine(m->Wait());
    }
    for (int i = 0; i < 10; ++i) e.Frame(1.f / 60.f);
    for (auto _ : state) e.Frame(1.f / 60.f);
}
BENCHMARK(BM_Routines)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Instantiate(benchmark::State& state) {
    engine::Engine e(ScratchContent());
    engine::GameObject* proto = e.GetContent().LoadTemplate("Bench/Crowd");
    for (auto _ : state) {
        engine::GameObject* copy = e.Instantiate(*proto);
        e.Destroy(copy);
        // The frame is timed too: a figure covers copying, destroying and one step.
        e.Frame(1.f / 60.f);
    }
    // The root, 20 groups and 20 * 9 = 180 children.
    state.counters["objects"] = 201;
}
BENCHMARK(BM_Instantiate)->Unit(benchmark::kMicrosecond);

// Creating n objects with a component each and destroying them all in one frame: the per-object
// figure must not grow with n.
void BM_DestroyObjects(benchmark::State& state) {
    engine::Engine e(ScratchContent());
    const int n = int(state.range(0));
    std::vector<engine::GameObject*> objects(static_cast<size_t>(n));
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& o : objects) {
            o = e.CreateGameObject("o");
            o->AddComponent<BenchMover>();
        }
        // New objects get their first frame untimed; only the Destroy calls and the frame after
        // them are measured.
        e.Frame(1.f / 60.f);
        state.ResumeTiming();
        for (auto* o : objects) e.Destroy(o);
        e.Frame(1.f / 60.f);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DestroyObjects)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
