#pragma once
// Watches the game flow for decided levels: prints each outcome line, and tells the driver when a
// --levels budget is spent (once the next level has started, or 30 s of game time after the last
// outcome, whichever comes first). A line is printed once the progress it reports is on the disk:
// it waits for the preference writes made up to the end of its frame, the frames do not.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}
class GamePlay;

namespace app {

class LevelRun {
public:
    LevelRun(engine::Engine& engine, std::optional<int> levels, std::FILE* out) : m_engine(engine), m_levels(levels), m_out(out) {}
    ~LevelRun();

    // Called after every frame; true when the run should end.
    bool AfterFrame();
    // At the end of the run: waits for the store and prints the lines still waiting.
    void Finish();
    int Outcomes() const { return m_outcomes; }

private:
    struct Line {
        std::string text;
        uint64_t ticket = 0;  // 0 until its frame has ended
    };
    void PrintDurable();

    engine::Engine& m_engine;
    std::optional<int> m_levels;
    std::FILE* m_out;
    GamePlay* m_game = nullptr;
    int m_listener = 0;
    int m_outcomes = 0;
    double m_lastOutcomeTime = 0;
    double m_lastOutcomeLevelStart = 0;
    std::vector<Line> m_waiting;
};

}  // namespace app
