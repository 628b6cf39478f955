/*
 * Queues a line for each outcome the current GamePlay reports, and prints the queue as the
 * preference store confirms the writes. AfterFrame subscribes to a new GamePlay, gives fresh lines
 * their ticket, prints what is ready and decides whether to stop; Finish flushes and prints after
 * the last frame.
 */
#include "LevelRun.h"

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "gameflow/GamePlay.h"

namespace app {

LevelRun::~LevelRun() {
    // The game may have been replaced or destroyed since, so the pointer is used only while it is
    // still the instance.
    if (m_game && GamePlay::Instance == m_game) m_game->RemoveOutcomeListener(m_listener);
}

bool LevelRun::AfterFrame() {
    if (GamePlay::Instance != m_game) {
        m_game = GamePlay::Instance;
        if (m_game)
            m_listener = m_game->AddOutcomeListener([this](const LevelOutcome& o) {
                char text[256];
                std::snprintf(text, sizeof text, "level %d %s/%s: %s after %.2f s\n", o.level, o.folder.c_str(),
                              o.name.c_str(), o.won ? "won" : "lost", o.seconds);
                m_waiting.push_back({text, 0});
                ++m_outcomes;
                m_lastOutcomeTime = m_engine.GetClock().time;
                m_lastOutcomeLevelStart = m_game->LevelStartTime();
            });
    }
    // The frame has ended, so its writes are handed over: the lines of this frame wait for them.
    if (engine::Prefs::IsOpen())
        for (Line& line : m_waiting)
            if (line.ticket == 0) line.ticket = engine::Prefs::Get().WriteTicket();
    PrintDurable();
    if (!m_levels || m_outcomes < *m_levels) return false;
    // A start time later than the one saved with the last outcome means another level has begun.
    bool nextStarted = m_game && m_game->IsGameState() && m_game->LevelStartTime() > m_lastOutcomeLevelStart;
    return nextStarted || m_engine.GetClock().time - m_lastOutcomeTime >= 30.0;
}

void LevelRun::PrintDurable() {
    size_t printed = 0;
    for (const Line& line : m_waiting) {
        // Stops at the first line not yet durable, so that lines keep their order; with the store
        // closed nothing is waited for.
        if (engine::Prefs::IsOpen() && (line.ticket == 0 || !engine::Prefs::Get().IsDurable(line.ticket))) break;
        std::fputs(line.text.c_str(), m_out);
        ++printed;
    }
    if (printed == 0) return;
    std::fflush(m_out);
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + long(printed));
}

void LevelRun::Finish() {
    if (engine::Prefs::IsOpen()) {
        engine::Prefs::Get().Flush();
        for (Line& line : m_waiting)
            if (line.ticket == 0) line.ticket = engine::Prefs::Get().WriteTicket();
    }
    PrintDurable();
}

}  // namespace app
