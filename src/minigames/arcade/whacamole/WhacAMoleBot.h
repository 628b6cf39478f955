#pragma once
// Plays whac-a-mole as a person would (--autoplay): it watches the row of holes, and whenever the
// hammer is put away and a doll stands risen it taps, after a reaction time, the risen doll nearest
// to its anger (the reddest face; of equally red ones the one it saw rise first) where the camera
// shows its head. It knows only what a player sees: which dolls stand above the ground, the colour
// of their faces, whether the hammer is out. A tap that brings no hammer is tried again. At lower
// skill it reacts later more often; at skill 0 it taps empty holes and never hits a doll.

#include <vector>

#include "engine/math/Math.h"
#include "gameflow/BotCheck.h"
#include "gameflow/LevelBot.h"

namespace engine {
class Camera;
class Renderer;
class Transform;
}  // namespace engine
class WhacAMoleLevel;

class WhacAMoleBot : public LevelBot {
  public:
    static constexpr int PointerId = 0;
    // Seconds from seeing a doll (or the hammer put away) to the tap.
    static constexpr ReactionTimes Tapping{0.18f, 0.4f, 1.2f, 0.3f, 0.9f};
    // Seconds after a tap within which the hammer must come out.
    static constexpr float HammerCheckDura = 0.3f;
    // A doll counts as risen once its head stands this far above the ground.
    static constexpr float RisenHeight = 0.5f;
    // A head that drops more than this in a frame is a doll knocked down, not one fidgeting.
    static constexpr float KnockedDrop = 0.05f;
    // The face of a calm doll and of a doll about to get mad, as the content paints them.
    static constexpr engine::Color CalmFace{0.97f, 0.82f, 0.68f, 1.f};
    static constexpr engine::Color MadFace{0.90f, 0.16f, 0.12f, 1.f};

    explicit WhacAMoleBot(const BotSettings& settings) : LevelBot(settings, Tapping) {}
    void Tick(Level& level) override;

    // How near a face of this colour is to getting mad: 0 calm, 1 mad.
    static float AngerOf(const engine::Color& face);
    // The head of the doll in a hole (its face is the head's colour), or none.
    static engine::Renderer* HeadOf(const engine::Transform& hole);

  private:
    enum Action { TapDoll };
    // One hole as the bot has watched it.
    struct Watched {
        const engine::Transform* hole = nullptr;
        const engine::Renderer* head = nullptr;
        bool shown = false;  // some of the doll is out of its hole
        bool risen = false;
        float headY = 0;
        double risenSince = 0;
        float anger = 0;
    };

    bool Find(Level& level);
    void Watch(double now);
    bool HammerOut() const;
    const Watched* Choose() const;
    const Watched* EmptyHole();

    const Level* m_level = nullptr;
    WhacAMoleLevel* m_game = nullptr;
    std::vector<Watched> m_watched;
    std::vector<const Watched*> m_scratch;
    BotCheck m_hammer{HammerCheckDura, 1000};
};
