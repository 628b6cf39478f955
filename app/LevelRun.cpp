#include "LevelRun.h"

#include "engine/core/Engine.h"
#include "gameflow/GamePlay.h"

namespace app {

LevelRun::~LevelRun() {
    if (m_game && GamePlay::Instance == m_game) m_game->RemoveOutcomeListener(m_listener);
}

bool LevelRun::AfterFrame() {
    if (GamePlay::Instance != m_game) {
        m_game = GamePlay::Instance;
        if (m_game)
            m_listener = m_game->AddOutcomeListener([this](const LevelOutcome& o) {
                std::fprintf(m_out, "level %d %s/%s: %s after %.2f s\n", o.level, o.folder.c_str(), o.name.c_str(),
                             o.won ? "won" : "lost", o.seconds);
                std::fflush(m_out);
                ++m_outcomes;
                m_lastOutcomeTime = m_engine.GetClock().time;
                m_lastOutcomeLevelStart = m_game->LevelStartTime();
            });
    }
    if (!m_levels || m_outcomes < *m_levels) return false;
    bool nextStarted = m_game && m_game->IsGameState() && m_game->LevelStartTime() > m_lastOutcomeLevelStart;
    return nextStarted || m_engine.GetClock().time - m_lastOutcomeTime >= 30.0;
}

}  // namespace app
