// Tweens per frame: a whole engine frame with 1000 move tweens running on 1000 objects, and the tween
// step alone. allocs_per_frame counts heap allocations during the timed frames (0 when warm); it reads
// -1 when another file of this executable replaced operator new, so this counter cannot see them.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace {
std::atomic<uint64_t> g_allocations{0};
}

// Weak, so that a counting operator new of another benchmark file wins without a link clash.
__attribute__((weak)) void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((weak)) void* operator new[](std::size_t size) {
    return operator new(size);
}

namespace {

bool CounterWorks() {
    // A direct call: a new-expression here could be optimised away.
    const uint64_t before = g_allocations.load();
    ::operator delete(::operator new(16));
    return g_allocations.load() != before;
}

void Populate(engine::Engine& engine, int count) {
    for (int i = 0; i < count; ++i) {
        engine::Transform& tr = engine.CreateGameObject("Mover")->GetTransform();
        tr.SetPosition({float(i), 0, 0});
        // Endless, so that every timed frame has all of them running.
        engine::Tweens::Move(tr, {float(i), 5, 3}, 1.f + 0.001f * float(i))
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (int i = 0; i < 10; ++i) engine.Frame(1.f / 60.f);
}

void ReportAllocations(benchmark::State& state, uint64_t before, int64_t frames) {
    const uint64_t made = g_allocations.load() - before;
    state.counters["allocs_per_frame"] = CounterWorks() ? double(made) / double(frames ? frames : 1) : -1.0;
}

void BM_Tweens(benchmark::State& state) {
    engine::Engine engine(GAMENIGHT_CONTENT_DIR);
    Populate(engine, int(state.range(0)));
    const uint64_t before = g_allocations.load();
    int64_t frames = 0;
    for (auto _ : state) {
        engine.Frame(1.f / 60.f);
        ++frames;
    }
    ReportAllocations(state, before, frames);
    state.SetItemsProcessed(frames * state.range(0));
}
BENCHMARK(BM_Tweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_TweenStep(benchmark::State& state) {
    engine::Engine engine(GAMENIGHT_CONTENT_DIR);
    Populate(engine, int(state.range(0)));
    engine::TweenSystem& tweens = *engine.GetSystem<engine::TweenSystem>();
    const uint64_t before = g_allocations.load();
    int64_t frames = 0;
    for (auto _ : state) {
        tweens.UpdateTweens();
        ++frames;
    }
    ReportAllocations(state, before, frames);
    state.SetItemsProcessed(frames * state.range(0));
}
BENCHMARK(BM_TweenStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
