// The cost of a preference write on the game's thread (a value set and its frame handed to the
// writer), the writer's cost to make one frame durable under each synchronous mode, and a read, on a
// scratch folder in the system's temporary directory (the commit figures depend on its disk).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace {

using engine::PreferenceStore;

std::filesystem::path ScratchDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("gamenight_bench_" + std::string(name) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

// The game's side of a write: one value a frame, as coins land. The writer is let catch up every
// few frames outside the timing, as a frame's other work would give it the time.
void BM_PrefsWrite(benchmark::State& state) {
    auto dir = ScratchDir("write");
    {
        auto store = PreferenceStore::OpenDir(dir);
        int i = 0;
        for (auto _ : state) {
            store.SetInt("Coins", ++i);
            store.EndFrame();
            if (i % 4 == 0) {
                state.PauseTiming();
                store.Flush();
                state.ResumeTiming();
            }
        }
    }
    std::filesystem::remove_all(dir);
}

// The writer's side: from a frame's hand-over until it is on the disk.
void CommitLoop(benchmark::State& state, PreferenceStore::Sync sync, const char* name) {
    auto dir = ScratchDir(name);
    {
        auto store = PreferenceStore::OpenDir(dir, sync);
        int i = 0;
        for (auto _ : state) {
            store.SetInt("Coins", ++i);
            store.Flush();
        }
    }
    std::filesystem::remove_all(dir);
}

// The store's default, synchronous=FULL; BM_PrefsCommit_Normal is the same commit under NORMAL.
void BM_PrefsCommit(benchmark::State& state) {
    CommitLoop(state, PreferenceStore::Sync::Full, "full");
}
void BM_PrefsCommit_Normal(benchmark::State& state) {
    CommitLoop(state, PreferenceStore::Sync::Normal, "normal");
}

void BM_PrefsWriteString(benchmark::State& state) {
    auto dir = ScratchDir("string");
    {
        auto store = PreferenceStore::OpenDir(dir);
        // Two values in turn: SQLite skips writing a row overwritten with identical content, which
        // would time no disk write at all.
        const std::string lists[2] = {"1|2|3|4|5|6|7|8|9|10|11|12", "1|2|3|4|5|6|7|8|9|10|11|13"};
        int i = 0;
        for (auto _ : state) {
            store.SetString("UnlockedSkin", lists[++i & 1]);
            store.Flush();
        }
    }
    std::filesystem::remove_all(dir);
}

void BM_PrefsRead(benchmark::State& state) {
    auto dir = ScratchDir("read");
    {
        auto store = PreferenceStore::OpenDir(dir);
        store.SetInt("Coins", 42);
        for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("Coins", 0));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_PrefsWrite);
BENCHMARK(BM_PrefsCommit);
BENCHMARK(BM_PrefsCommit_Normal);
BENCHMARK(BM_PrefsWriteString);
BENCHMARK(BM_PrefsRead);
