#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/paint/PaintBrush.h"
#include "engine/paint/PaintCoverageCounter.h"
#include "engine/paint/Paintable.h"
#include "engine/render/Renderer.h"

// One brush stroke a frame, as a carving needle erases a guide line: a brush of radius 0.05 moving
// 0.03 units a frame over a 2 x 2 surface of 512 x 512 texels (about 25 texels of radius), then the
// coverage read the level makes each frame. The surfaces' count is the argument: a brush tests each.
static void BM_PaintStroke(benchmark::State& state) {
    engine::Engine e(GAMENIGHT_CONTENT_DIR);
    engine::PaintCoverageCounter* counter = nullptr;
    for (int i = 0; i < state.range(0); ++i) {
        auto* go = e.CreateGameObject("Surface");
        go->GetTransform().SetPosition({0, 0, float(i) * 0.5f});
        auto* r = go->AddComponent<engine::Renderer>();
        r->Shape = engine::Shape::Quad;
        r->Size = {2, 2, 1};
        go->AddComponent<engine::Paintable>()->Resize(512, 512);
        counter = go->AddComponent<engine::PaintCoverageCounter>();
    }
    auto* brush = e.CreateGameObject("Brush")->AddComponent<engine::PaintBrush>();
    brush->Mode = engine::PaintMode::Erase;
    brush->Radius = 0.05f;
    e.Frame(1.f / 60.f);
    float t = 0;
    for (auto _ : state) {
        t += 0.015f;
        brush->GetTransform().SetPosition({0.9f * std::cos(t), 0.9f * std::sin(t), 0});
        brush->Stroke();
        benchmark::DoNotOptimize(counter->Coverage());
    }
}
BENCHMARK(BM_PaintStroke)->Arg(1)->Arg(4);
