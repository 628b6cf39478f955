// Tic-tac-toe: loading its templates, and one frame with both hands drawing their marks at once,
// pens painting the board (each drawing animation is kept from ending, so the phase lasts). The
// set-up is the mini-game tests' own (MiniGameWorld).
#include <benchmark/benchmark.h>

#include "MiniGameBench.h"
#include "engine/animation/Animator.h"
#include "engine/paint/PaintBrush.h"
#include "engine/paint/Paintable.h"
#include "engine/render/Camera.h"
#include "gameflow/BotFinger.h"
#include "minigames/arcade/xox/XoXHand.h"
#include "minigames/arcade/xox/XoXLevel.h"

namespace {

constexpr const char* Hardest = "Level/XoX/Level_2";

BENCHMARK_CAPTURE(BM_LevelLoad, XoX, Hardest)->Unit(benchmark::kMillisecond);

// Plays the hand's drawing animation again before its last event would send the hand home.
void KeepDrawing(XoXHand& hand) {
    engine::AnimatorStateInfo info = hand.Anim->GetCurrentStateInfo();
    if (info.IsName("DrawX") && info.normalizedTime > 0.95f) hand.Anim->Play("DrawX", 0, 0);
    if (info.IsName("DrawO") && info.normalizedTime > 0.95f) hand.Anim->Play("DrawO", 0, 0);
}

void BM_LevelFrame(benchmark::State& state, const char* templatePath) {
    MiniGameWorld world(BenchWorldName("frame", templatePath));
    if (!StartBenchLevel(world, state, templatePath)) return;
    XoXLevel& level = *world.LevelAs<XoXLevel>();
    level.OnClickButtonX();
    for (int i = 0; i < 600 && !level.CanInput(); ++i) world.Step();
    engine::Vector2 at{0};
    if (!level.CanInput() ||
        !BotFinger::ScreenPoint(*engine::Camera::Main(), level.Cells[4]->GetTransform().Position(), at)) {
        state.SkipWithError("the board did not take taps");
        return;
    }
    MiniGameWorld::Press(at);
    world.Step();
    MiniGameWorld::Release(at);
    world.Step();
    // The rival draws at the same time, on a corner.
    level.OpponentHand->StartDraw(*level.Cells[0]);
    for (int i = 0; i < 120 && !level.PlayerHand->Painter->IsEnabled(); ++i) world.Step();
    for (auto _ : state) {
        KeepDrawing(*level.PlayerHand);
        KeepDrawing(*level.OpponentHand);
        world.Step();
    }
    state.counters["drawing"] = level.PlayerHand->IsDrawing() && level.OpponentHand->IsDrawing() ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_LevelFrame, XoX, Hardest)->Unit(benchmark::kMicrosecond);

}  // namespace
