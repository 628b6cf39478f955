#pragma once
// Plays hopscotch as a person would, from what is on screen: once the character stands and the row
// ahead has grown in, it looks for the green tile there, reads the shape marked on it and, a reaction
// time later, taps the button showing that shape. Its reaction time grows as its skill falls, and it
// now and then picks a wrong shape (at skill 0 always, one another tile of the row shows). When the
// character did not hop (a wasted press, or a tap a screen swallowed) it looks again and taps again.
// It never reads which tile is safe other than by its colour.

#include <string>

#include "gameflow/BotCheck.h"
#include "gameflow/LevelBot.h"

class HopScotchButton;
class HopScotchLevel;
class HopScotchTile;

class HopScotchBot : public LevelBot {
  public:
    explicit HopScotchBot(const BotSettings& settings) : LevelBot(settings, TimesFor(settings.skill)) {}
    void Tick(Level& level) override;

    // Slower hands at a lower skill; even the slowest answer well inside the five seconds.
    static ReactionTimes TimesFor(float skill);
    // The chance of pressing a shape other than the one read.
    static float MistakeChance(float skill) { return skill <= 0 ? 1.f : 0.25f * (1.f - skill); }
    // A tile looks safe: its surface is green.
    static bool LooksGreen(const engine::Color& c) { return c.g > 0.55f && c.g > c.r + 0.25f && c.g > c.b + 0.2f; }

  private:
    static constexpr int PointerId = 0;
    enum Action { PressShape };

    // The tiles of the nearest row ahead of the character that stand grown in on screen.
    bool RowAhead(HopScotchLevel& level);
    std::string Choose() ;
    HopScotchButton* ButtonFor(HopScotchLevel& level, const std::string& shape) const;

    std::vector<HopScotchTile*> m_row;
    const HopScotchLevel* m_level = nullptr;
    engine::Vector3 m_peopleAt{0};
    std::string m_choice;
    BotCheck m_check{0.8, 1000};
};
