#pragma once
// One mini-game level on the project's real content, in a headless engine with a game flow
// controller and a scratch player profile: what every mini-game's tests (MiniGameFixture) and
// benchmarks stand on. A level starts by its template path ("Level/RedLight/Level_3"), played at
// the first level number whose table row names it, so rows added to the table change no test.
// Time is the scripted 1/60 s clock; input goes through engine::Input as a finger's would.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "gameflow/AutoPlayer.h"
#include "gameflow/GamePlay.h"
#include "gameflow/LevelTable_LevelDatas.h"
#include "platform/device/WallClock.h"

class MiniGameWorld {
  public:
    // name: a unique word for the scratch data folder (the test's or the bench's name).
    explicit MiniGameWorld(const std::string& name)
        : m_dir(std::filesystem::temp_directory_path() /
                ("gamenight_minigame_" + name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        GGame::Game::ResetForTests();
        engine::Prefs::Open(m_dir.string());
    }
    ~MiniGameWorld() {
        engine.reset();
        GGame::Game::ResetForTests();
        engine::Prefs::Close();
        std::filesystem::remove_all(m_dir);
    }
    MiniGameWorld(const MiniGameWorld&) = delete;
    MiniGameWorld& operator=(const MiniGameWorld&) = delete;

    // A fresh engine and game flow playing the level of the template until it is ready; an empty
    // string when it is, else what went wrong. seed: as `gamenight --seed` gives it, the simulated
    // clock the game flow seeds the shared generator from.
    std::string StartLevel(const std::string& templatePath, uint32_t seed = 7) {
        engine.reset();
        outcomes.clear();
        platform::WallClock::UseSimulated(1767225600000 + seed);
        engine = std::make_unique<engine::Engine>(GAMENIGHT_CONTENT_DIR);
        // Created now, started by the first frame: the level number is read at the start.
        engine->CreateGameObject("GamePlay")->AddComponent<GamePlay>();
        GamePlay& game = *GamePlay::Instance;
        int levelNum = LevelNumberFor(game, templatePath);
        if (levelNum == 0) return "no row of the level table plays \"" + templatePath + "\"";
        GGame::Game::User().LevelNum(levelNum);
        game.AddOutcomeListener([this](const LevelOutcome& o) { outcomes.push_back(o); });
        for (int i = 0; i < 600 && !game.IsStageReady; ++i) Step();
        if (!game.IsStageReady) return "the level did not become ready in 10 s";
        if (!game.Level) return "the level template has no Level";
        return {};
    }

    // The current level object as its own class (nullptr when it is another).
    template <typename T>
    T* LevelAs() const {
        return GamePlay::Instance ? dynamic_cast<T*>(GamePlay::Instance->Level) : nullptr;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Frame(1.f / 60.f);
    }
    double Now() const { return engine->GetClock().time; }
    // Steps until at least seconds of game time have passed.
    void StepSeconds(double seconds) {
        double end = Now() + seconds - 1e-9;
        while (Now() < end) Step();
    }
    // Steps until pred holds; false after maxSeconds of game time.
    template <typename Pred>
    bool StepUntil(Pred pred, double maxSeconds = 30) {
        double end = Now() + maxSeconds;
        while (!pred()) {
            if (Now() > end) return false;
            Step();
        }
        return true;
    }

    // A finger (or the mouse, pointer 0) at a screen point, applied at the start of the next frame.
    static void Press(const engine::Vector2& at, int pointer = 0) { engine::Input::Press(pointer, at); }
    static void Move(const engine::Vector2& at, int pointer = 0) { engine::Input::Move(pointer, at); }
    static void Release(const engine::Vector2& at, int pointer = 0) { engine::Input::Release(pointer, at); }

    // From now on the bot registered for the level's folder plays it, as --autoplay does, at the
    // given skill and with its own seed.
    void StartBot(float skill, uint32_t seed) {
        auto* bots = engine->CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
        bots->Settings.skill = skill;
        bots->Settings.seed = seed;
    }

    bool Decided() const { return !outcomes.empty(); }
    // Steps until the level is decided; false when it is not within maxSeconds.
    bool StepUntilDecided(double maxSeconds = 120) {
        return StepUntil([this] { return Decided(); }, maxSeconds);
    }

    std::unique_ptr<engine::Engine> engine;
    // Every outcome the game flow reported since the level started, in order.
    std::vector<LevelOutcome> outcomes;

    // The first level number whose row of the played table names the template; 0 when none does.
    static int LevelNumberFor(const GamePlay& game, const std::string& templatePath) {
        if (!game.LevelDatasB) return 0;
        const auto& rows = game.LevelDatasB->LevelDatas;
        for (size_t i = 0; i < rows.size(); ++i)
            if ("Level/" + rows[i].Folder + "/" + rows[i].Name == templatePath) return int(i) + 1;
        return 0;
    }

  private:
    std::filesystem::path m_dir;
};
