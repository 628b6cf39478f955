#pragma once
// The spine of the game: one long-lived object of the main scene that loads the level of the
// player's level number, switches between the hall, playing and result states, runs the timed
// end-of-level sequences and advances the stored level number. Levels reach it only through
// LevelContext, and report once, through GameSuccess or GameFail.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "gameflow/LevelData.h"

namespace engine {
class ParticleSystem;
class Camera;
class ImpulseSource;
struct PointerEventData;
}  // namespace engine
namespace GameTable {
class LevelTable_LevelDatas;
}
class Level;
class MiniGame;
class GameConfig;

enum class GameState { Hall = 0, Gaming = 1, Result = 2 };

// What the driver hears when a level is decided (the outcome lines of a headless run).
struct LevelOutcome {
    int level = 0;
    std::string folder;
    std::string name;
    bool won = false;
    double seconds = 0;  // game time from the level's start
};

class GamePlay : public engine::Component {
public:
    static GamePlay* Instance;
    static constexpr const char* MainSceneName = "Main";

    // Content.
    engine::GameObject* GameCamera = nullptr;
    engine::ParticleSystem* ResultParticle = nullptr;
    ::GameConfig* GameConfig = nullptr;
    engine::GameObject* FailStagePrefab = nullptr;
    // Shake(pos, dir) sends its impulses through it; the cameras with an ImpulseListener feel them.
    engine::ImpulseSource* CMImpulseSource = nullptr;

    // State.
    ::GameState GameState = ::GameState::Hall;
    bool IsStageReady = false;
    bool IsNewRecord = false;
    int CurrentLevel = 0;
    engine::GameObject* Theme = nullptr;
    int ResetCount = 0;
    GameTable::LevelTable_LevelDatas* LevelDatas = nullptr;
    GameTable::LevelTable_LevelDatas* LevelDatasA = nullptr;
    GameTable::LevelTable_LevelDatas* LevelDatasB = nullptr;
    GameTable::LevelData LevelData;
    ::Level* Level = nullptr;
    ::MiniGame* MiniGame = nullptr;
    bool IsHolding = false;
    int CoinCollected = 0;
    bool IsSkipping = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsPlaying() const { return GameState < ::GameState::Result; }
    bool IsGameState() const { return GameState == ::GameState::Gaming; }
    int Score() const { return m_score; }
    void Score(int value);
    float Progress() const { return m_progress; }
    void Progress(float value) { m_progress = value; }

    void GameSuccess();
    void GameFail();
    void ResetGame(bool isHall);
    void EnterGameState();
    void EnterHallState();
    void EnterResultState(bool isSucc);
    void Play();
    void Play(int level);
    void NextLevel();
    void Restart();
    void Revive();
    void Shake(const engine::Vector3& pos, const engine::Vector3& dir);
    void ShowCoinReward();
    void CloseCoinReward();
    void ShowSkinReward();
    void CloseSkinReward();
    bool ResetTheme();

    // Drivers and tests listen here for decided levels; the handle removes the listener.
    int AddOutcomeListener(std::function<void(const LevelOutcome&)> fn);
    void RemoveOutcomeListener(int handle);
    // Game time at which the current level entered the playing state.
    double LevelStartTime() const { return m_levelStartTime; }
    // Whether the last decided level was won (a declined revive moves on without being won).
    bool LastLevelWon() const { return m_lastLevelWon; }

private:
    void LoadLevel();
    void ReportOutcome(bool won);
    engine::Routine ResetSequence();
    engine::Routine SuccessSequence();
    engine::Routine FailSequence();

    float m_progress = 0;
    int m_score = 0;
    bool m_ShowSkinReward = false;
    engine::GameObject* m_failStage = nullptr;
    int m_lastBgIndex = 0;
    int m_pendingLevel = 0;  // a level asked for by Play(level), loaded by the next reset
    double m_levelStartTime = 0;
    bool m_lastLevelWon = false;
    std::string m_loadedFolder, m_loadedMiniGame;  // whose templates the content now holds
    engine::RoutineHandle m_resetCo;
    engine::RoutineHandle m_endCo;
    std::vector<std::pair<int, std::function<void(const LevelOutcome&)>>> m_outcomeListeners;
    int m_nextOutcomeListener = 1;
};
