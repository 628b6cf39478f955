#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/math/CatmullRomSpline.h"

namespace {
// A closed outline of n points round a wobbly circle, like a candy shape's.
engine::CatmullRomSpline Outline(int n) {
    std::vector<engine::Vector3> points;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * float(i) / float(n);
        const float r = 1 + 0.2f * std::sin(5 * a);
        points.push_back({r * std::cos(a), 0, r * std::sin(a)});
    }
    return engine::CatmullRomSpline(points, true);
}
}  // namespace

// The nearest-percent projection a carving level makes at each press and frame.
static void BM_SplineProject(benchmark::State& state) {
    const engine::CatmullRomSpline s = Outline(int(state.range(0)));
    float a = 0;
    for (auto _ : state) {
        a += 0.01f;
        benchmark::DoNotOptimize(s.Project({1.1f * std::cos(a), 0.1f, 1.1f * std::sin(a)}));
    }
}
BENCHMARK(BM_SplineProject)->Arg(16)->Arg(64);

// A follower's step: travel a distance, then the position at the new percent.
static void BM_SplineFollowStep(benchmark::State& state) {
    const engine::CatmullRomSpline s = Outline(32);
    double p = 0;
    for (auto _ : state) {
        p = s.Travel(p, 0.02f);
        benchmark::DoNotOptimize(s.EvaluatePosition(p));
    }
}
BENCHMARK(BM_SplineFollowStep);
