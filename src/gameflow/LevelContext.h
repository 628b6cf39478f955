#pragma once
// Everything a level, its mini-game controller or its bot may use of the game around it. Mini-games
// include this (with the engine, foundation's utilities and minigames/common) and nothing else of
// the game: the build stops them from reaching the screens, the shop, the device services or the
// game flow controller directly. Every call is safe outside a running game (a test that builds a
// level alone): reports are dropped, reads give the values of a fresh level.

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {
class Content;
class GameObject;
class RandomGenerator;
}  // namespace engine
class Level;
class MiniGame;

class LevelContext {
  public:
    // The outcome. A level is decided once: the first report wins, later ones are ignored until the
    // next level starts.
    static void GameSuccess();
    static void GameFail();
    // True until the level is decided; levels stop their own logic once it is false.
    static bool IsPlaying();
    // The level number being played, counted from 1 (0 outside a game).
    static int CurrentLevel();
    // The level is being passed by the skip button's video (celebrations may be cut short).
    static bool IsSkipping();
    // The objects of the current level, so that a level and its mini-game controller find each other.
    static ::Level* Level();
    static ::MiniGame* MiniGame();

    // The game screen: play has begun (the idle overlay goes), the level's score and its progress
    // from 0 to 1 (shown on the result screens).
    static void PlayStarted();
    static void Score(int value);
    static int Score();
    static void Progress(float value);
    static float Progress();
    // Coins picked up in this level, paid out by the coin reward screen.
    static void AddCoins(int count);

    // Feedback: a named sound at a volume, the medium haptic (respects the player's vibration
    // switch), a camera-shake impulse at a world point along a direction.
    static void PlaySound(std::string_view name, float volume = 1.f);
    static void Vibrate();
    static void Shake(const engine::Vector3& pos, const engine::Vector3& dir);

    // The shared generator, seeded once per run (with --seed, from the seed): every draw a level
    // makes goes through it, so that a seeded run repeats. Bots keep their own (LevelBot::Random).
    static engine::RandomGenerator& Random();
    // The player's A/B group is A (analytics' test; A when there is none), for games that pick a hint.
    static bool ABTestA();

    // The outfit the player wears (chosen in the shop or won as a skin reward): its template and
    // colour, or no template when the catalogue is missing.
    struct Outfit {
        engine::GameObject* prefab = nullptr;
        bool hasColour = false;
        engine::Color colour = engine::Color::White();
    };
    static Outfit PlayerOutfit(engine::Content& content);
    // Calls fn whenever the worn outfit may have changed (the shop closed), so that a character
    // re-dresses within the level. Returns a handle for RemoveOutfitListener (0: no catalogue).
    static int AddOutfitListener(engine::Content& content, std::function<void()> fn);
    static void RemoveOutfitListener(engine::Content& content, int handle);
};
