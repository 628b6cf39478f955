#pragma once
// Plays glass road as a person would, from what is on screen. It taps the runner to start, watches
// the panels that light up (a panel whose colour or glow leaves its resting look while it is in view)
// and remembers, row by row, which side flashed; it forgets each one it saw with a chance that grows
// as its skill falls, and guesses a row it does not remember. Once the flash has faded and the runner
// stands still it taps, a reaction time later, the remembered panel of the next row ahead, or the
// platform when a checkpoint comes first, and taps again when the runner did not move. It never reads
// which panel is safe. At skill 0 it taps the panel that did not flash.

#include <vector>

#include "engine/math/Math.h"
#include "gameflow/BotCheck.h"
#include "gameflow/LevelBot.h"

class Glass;
class GlassRoadLevel;

class GlassRoadBot : public LevelBot {
  public:
    explicit GlassRoadBot(const BotSettings& settings) : LevelBot(settings) {}
    void Tick(Level& level) override;

    // The chance that the bot forgets a panel it saw flash, at a skill.
    static float ForgetChance(float skill) { return 0.3f * (1.f - skill); }

  private:
    enum Action { TapStart, TapNext };
    enum Side : int { Unknown = -1, Left = 0, Right = 1 };
    static constexpr int PointerId = 0;

    bool Find(Level& level);
    // Looks at every panel in view: what flashes now is remembered (or forgotten) once per flash.
    bool WatchFlashes();
    bool IsLit(Glass& glass, size_t index);
    void TapNextStop();
    Side Choose(int row);

    GlassRoadLevel* m_level = nullptr;
    std::vector<engine::Color> m_restColor;  // left panels, then right ones
    std::vector<bool> m_wasLit;
    std::vector<int> m_memory;  // per row: the side seen flashing last, or Unknown
    bool m_tappedStart = false;
    bool m_sawFlash = false;
    engine::Vector3 m_runnerAt{0};
    bool m_runnerStill = false;
    BotCheck m_check{1.2, 4};
};
