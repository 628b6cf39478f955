#pragma once
// Plays guess the box as a person would (--autoplay). It presses the start screen, looks under the
// raised curtains at the showing (gold key parts, the doll), then follows each curtain with its eye
// through the shuffle. Where two curtains pass each other on screen it may lose track and swap
// them in its mind, the more likely the lower its skill and the faster they pass. Once the row
// stands still it taps a curtain it believes hides a key part (any it does not know to be the doll,
// when it believes none does), and notes the curtain it opened as empty. It sees only the curtains
// on screen, how high each stands raised and what stands under a raised one. At skill 0 it keeps its
// eye on the doll alone, never loses it, and taps its curtain.

#include <array>
#include <vector>

#include "engine/math/Math.h"
#include "gameflow/BotCheck.h"
#include "gameflow/LevelBot.h"

namespace engine {
class Transform;
}
class Curtain;
class GuessTheBoxLevel;

class GuessTheBoxBot : public LevelBot {
  public:
    static constexpr int PointerId = 0;
    static constexpr int MaxCurtains = 8;
    // Seconds to read the start screen or choose a curtain once the row stands still.
    static constexpr ReactionTimes Thinking{0.35f, 0.8f, 1.0f, 0.4f, 1.0f};
    // The chance to lose track where two curtains pass each other: LoseTrackScale x (1 - skill) x (speed / RefSpeed)²,
    // speed the two curtains' relative speed in screen heights a second; at most MaxLoseTrack.
    static constexpr float LoseTrackScale = 0.08f;
    static constexpr float RefSpeed = 1.f;
    static constexpr float MaxLoseTrack = 0.6f;
    // How high (in units) a curtain stands raised for the bot to see under it, and to see it shut.
    static constexpr float RaisedHeight = 1.2f;
    static constexpr float ShutHeight = 0.1f;
    // Frames the row must stand still before the bot chooses.
    static constexpr int StillFrames = 4;
    // Seconds after a tap within which the curtain must start to rise.
    static constexpr float OpenCheckDura = 0.6f;

    enum class Seen { Unknown, KeyPart, Doll, Empty };

    explicit GuessTheBoxBot(const BotSettings& settings) : LevelBot(settings, Thinking) {}
    void Tick(Level& level) override;

    // The chance that the eye swaps two curtains passing each other at this relative speed.
    float LoseTrackChance(float speed) const;
    // What a person makes of the object standing under a raised curtain.
    static Seen LookUnder(const Curtain& curtain);

  private:
    enum Action { PressStart, PickCurtain };
    struct Watched {
        const Curtain* curtain = nullptr;
        const engine::Transform* cloth = nullptr;
        engine::Vector2 screen{0};
        engine::Vector2 velocity{0};  // screen heights a second
        bool onScreen = false;
        int stillFrames = 0;
        Seen seen = Seen::Unknown;
    };

    bool Find(Level& level);
    void Watch();
    // Which of each two curtains stands left of the other on screen, to see them pass.
    void NotePlaces();
    void FollowPasses();
    bool RowStill() const;
    bool AnyRaised() const;
    float Raised(const Watched& w) const;
    int Choose();

    const Level* m_level = nullptr;
    GuessTheBoxLevel* m_game = nullptr;
    std::vector<Watched> m_watched;
    std::vector<int> m_scratch;
    std::array<std::array<bool, MaxCurtains>, MaxCurtains> m_leftOf{};
    bool m_showingSeen = false;
    bool m_sawShuffle = false;
    int m_tapped = -1;
    BotCheck m_open{OpenCheckDura, 1000};
    BotCheck m_startTap{1.0, 1000};
};
