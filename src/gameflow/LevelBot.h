#pragma once
// A bot that plays one kind of level as a person would: it looks only at what is on screen (the
// level's visible objects, the overlay) and acts only through pointer input at screen points
// (engine::Input's Press / Move / Release), through the same routing a device uses.
//
// The bot kit helps: BotFinger (taps of points, widgets and scene objects where the camera shows
// them, holds, drags along a screen path, swipes), BotReaction (reaction times and lapses by skill)
// and BotCheck (did the action have its effect? try again, then give up). A bot looks whether what
// it did took, as a person would: a press that a screen over the level swallowed is lifted and made
// again.
//
// Each mini-game folder registers its bot for its level folder name:
//   static const LevelBotRegistration s_bot("RedLight", [](const BotSettings& s) { return
//   std::make_unique<RedLightBot>(s); });

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "gameflow/BotFinger.h"
#include "gameflow/BotReaction.h"

class Level;

struct BotSettings {
    float skill = 0.9f;     // 0 loses every level, 1 plays as well as a careful person
    bool watchAds = false;  // accepts the rewarded videos offered
    uint32_t seed = 1;      // for the bot's own reaction times and choices
};

class LevelBot {
  public:
    explicit LevelBot(const BotSettings& settings, ReactionTimes times = {})
        : m_settings(settings), m_random(settings.seed), m_reaction(m_random, settings.skill, times) {}
    virtual ~LevelBot() = default;
    // Called once per frame after the level's Update, while the level is being played.
    virtual void Tick(Level& level) = 0;
    // Lifts every finger this bot still holds, as a person does when a level ends.
    void ReleaseAll();
    // Advances the fingers' timed gestures (holds, drags, swipes); AutoPlayer calls it every frame.
    void TickFingers(double now);

  protected:
    // Pointer input at screen pixels (origin bottom-left), through the same routing a device uses.
    void Press(int pointerId, const engine::Vector2& at);
    void Move(int pointerId, const engine::Vector2& at);
    void Release(int pointerId, const engine::Vector2& at);
    const BotSettings& Settings() const { return m_settings; }
    engine::RandomGenerator& Random() { return m_random; }
    // Reaction times drawn from the bot's own generator, at its skill.
    BotReaction& Reaction() { return m_reaction; }
    // A bell-shaped draw of mean 0 and spread 1 from the bot's own generator (four uniforms summed,
    // so bounded at about 3.5), for the timing errors of a person.
    float Gaussian();
    // The bot's finger with this pointer id, made on first use.
    BotFinger& Finger(int pointerId);

  private:
    BotSettings m_settings;
    engine::RandomGenerator m_random;
    BotReaction m_reaction;
    std::vector<std::pair<int, engine::Vector2>> m_held;
    std::vector<BotFinger> m_fingers;
};

using LevelBotFactory = std::function<std::unique_ptr<LevelBot>(const BotSettings&)>;

struct LevelBotRegistration {
    LevelBotRegistration(const std::string& levelFolder, LevelBotFactory factory);
};

// The bot for a level folder, or none when no bot is registered for it.
std::unique_ptr<LevelBot> CreateLevelBot(const std::string& levelFolder, const BotSettings& settings);
