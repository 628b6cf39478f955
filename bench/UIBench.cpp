// UI hit testing: one screen point against a canvas of many widgets, in panels of ten, with the
// point over a widget near the bottom of the draw order so that most of the canvas is walked.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace {

engine::GameObject* AddRect(engine::Engine& e, const std::string& name, engine::Transform* parent,
                            engine::Vector2 pos, engine::Vector2 size) {
    engine::GameObject* go = e.CreateGameObject(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->AnchoredPosition = pos;
    rt->SizeDelta = size;
    go->AddComponent<engine::Image>();
    return go;
}

void BM_UIHitTest(benchmark::State& state) {
    engine::Screen::ResetSize();
    engine::Engine e(GAMENIGHT_CONTENT_DIR);
    engine::GameObject* canvas = e.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    const int count = int(state.range(0));
    engine::GameObject* panel = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 10 == 0) {
            // Rows 35 units apart: 50 rows fit the reference height without overlapping.
            float y = 800 - float(i / 10) * 35;
            panel = AddRect(e, "Panel" + std::to_string(i / 10), &canvas->GetTransform(), {0, y}, {1000, 30});
        }
        // Cells that miss the point; the first panel's first cell is under it.
        float x = -450 + float(i % 10) * 100;
        AddRect(e, "Cell" + std::to_string(i), &panel->GetTransform(), {x, 0}, {80, 25});
    }
    e.Frame(1 / 60.f);
    auto* ui = e.GetSystem<engine::UISystem>();
    const engine::Vector2 point(540 - 450, 960 + 800);
    engine::UIHit hit;
    for (auto _ : state) {
        bool found = ui->Raycast(point, hit);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(hit.gameObject);
    }
    if (!hit.gameObject || hit.gameObject->GetName() != "Cell0")
        state.SkipWithError("the point missed its cell");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UIHitTest)->Arg(500);

}  // namespace
