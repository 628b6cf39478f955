#pragma once
// Watches the game flow for decided levels: prints each outcome line, and tells the driver when a
// --levels budget is spent (once the next level has started, or 30 s of game time after the last
// outcome, whichever comes first).

#include <cstdio>
#include <optional>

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
    int Outcomes() const { return m_outcomes; }

private:
    engine::Engine& m_engine;
    std::optional<int> m_levels;
    std::FILE* m_out;
    GamePlay* m_game = nullptr;
    int m_listener = 0;
    int m_outcomes = 0;
    double m_lastOutcomeTime = 0;
    double m_lastOutcomeLevelStart = 0;
};

}  // namespace app
