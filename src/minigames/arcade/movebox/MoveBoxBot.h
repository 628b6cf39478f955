#pragma once
// Plays move box as a person would (--autoplay): it looks for the highlighted box, reads the arrow
// on it and, after a human reaction delay from its own generator, swipes across the screen that way.
// At a lower skill it now and then misreads the arrow and swipes the other way; at skill 0 it always
// does. When the box it swiped is still the highlighted one a moment later, it looks again and
// swipes again. Created by AutoPlayer for levels of the folder "MoveBox".

#include "engine/math/Math.h"
#include "gameflow/BotCheck.h"
#include "gameflow/LevelBot.h"

class Moveable;

class MoveBoxBot : public LevelBot {
  public:
    static constexpr int PointerId = 0;
    // Seconds after a swipe by which the box should have left.
    static constexpr float ClearCheckDura = 0.35f;
    // Misreadings per box at skill s: (1 - s) * WrongScale, all of them at skill 0.
    static constexpr float WrongScale = 1.5f;

    explicit MoveBoxBot(const BotSettings& settings);
    void Tick(Level& level) override;

    // Where swipes start and how far they go, in screen pixels.
    static engine::Vector2 SwipeStart();
    static float SwipeLength();

  private:
    enum Action { Swipe };
    // The box a player sees marked as the next one, and the way its arrow points.
    const Moveable* SeenNextBox(Level& level) const;
    static bool ArrowPointsRight(const Moveable& box);

    const Moveable* m_planned = nullptr;
    BotCheck m_cleared{ClearCheckDura, 1000};
};
