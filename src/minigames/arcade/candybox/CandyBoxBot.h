#pragma once
// Plays candy box pairs as a person would (--autoplay): it presses START, watches the preview and
// notes some of the candies it sees, then, whenever the table is still and at most one box stands
// open, thinks for a moment and taps a box where the camera shows it. It opens the partner of an
// open box when it remembers where that candy is, a box whose partner it remembers when none is
// open, and otherwise a box it has not seen. It knows only what a player sees: boxes on the table,
// lids open or shut, the candy inside an open box. Its memory fades (faster at a lower skill) and
// now and then it mixes up two boxes; at skill 0 it always does, opening a box it knows does not
// match whenever it knows one.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "gameflow/BotCheck.h"
#include "gameflow/LevelBot.h"

namespace engine {
class Button;
class Camera;
class Transform;
}  // namespace engine
class Hezi;
class TKGame;

class CandyBoxBot : public LevelBot {
  public:
    static constexpr int PointerId = 0;
    // Seconds to read the panel or make up one's mind about the next box.
    static constexpr ReactionTimes Thinking{0.5f, 1.2f, 1.0f, 0.5f, 1.5f};
    // Seconds after a tap within which the box's lid must start to open.
    static constexpr float OpenCheckDura = 0.5f;
    // Of the candies shown in a preview, a player at skill s notes each with this chance times s.
    static constexpr float NoticeScale = 0.6f;
    // At each move, each remembered candy slips from memory with chance (1 - s) * ForgetScale, at
    // most MaxForget: whatever the skill, a box just seen stays in mind for a move or two.
    static constexpr float ForgetScale = 1.5f;
    static constexpr float MaxForget = 0.25f;
    // At each move the bot mixes up where a candy was with chance (1 - s) * MixUpScale (all at 0).
    static constexpr float MixUpScale = 1.5f;
    // Lid angles, in degrees, that a player reads as open and as shut.
    static constexpr float OpenAngle = 60.f;
    static constexpr float ShutAngle = 1.f;

    explicit CandyBoxBot(const BotSettings& settings) : LevelBot(settings, Thinking) {}
    void Tick(Level& level) override;

    // What a candy looks like: the shape and colour of the first part a player sees of it, 0 when
    // nothing is seen.
    static uint64_t LookOf(const Hezi& box);
    // How far the box's lid stands open, in degrees.
    static float LidAngle(const Hezi& box);

  private:
    enum Action { PressStart, OpenBox };
    // One box as the bot has watched it.
    struct Watched {
        const Hezi* box = nullptr;
        engine::Vector3 position{0};
        float lid = 0;
        int stillFrames = 0;
        bool open = false;
        uint64_t look = 0;  // remembered candy, 0 when unknown
        bool seenThisFrame = false;
    };

    bool Find(Level& level);
    void Watch(Level& level);
    Watched* Entry(const Hezi* box);
    // The table is at rest: no box moving, no lid turning.
    bool Settled() const;
    int OpenCount() const;
    const Watched* Choose();
    void Forget();
    const Watched* PickRandom(const std::vector<const Watched*>& from);

    const Level* m_level = nullptr;
    TKGame* m_game = nullptr;
    engine::Button* m_start = nullptr;
    std::vector<Watched> m_watched;
    std::vector<const Watched*> m_scratch;
    const Hezi* m_tapped = nullptr;
    BotCheck m_open{OpenCheckDura, 6};
    BotCheck m_startTap{1.0, 1000};
};
