/*
 * Runs the level cycle: it loads the level for the current number, starts play, and turns a win or
 * a loss into stored progress, analytics and screens. ResetGame comes before EnterGameState for a
 * new level: the first stops waiting sequences and replaces the level, the second sets the Gaming
 * state and restarts the level's clock. GameSuccess and GameFail end a level, each through a
 * routine kept in m_endCo, which the next reset stops. The screens are reached through
 * GameFlowScreens::Instance, which is checked before use, so the cycle also runs without them.
 */
#include "gameflow/GamePlay.h"

#include "analytics/GAWrapper.h"
#include "device/AudioManager.h"
#include "device/Vibrator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraImpulse.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "gameflow/Env.h"
#include "gameflow/GameConfig.h"
#include "gameflow/GameFlowScreens.h"
#include "gameflow/Level.h"
#include "gameflow/LevelTable_LevelDatas.h"
#include "gameflow/MiniGame.h"
#include "platform/device/WallClock.h"
#include "shop/SkinManager.h"

GamePlay* GamePlay::Instance = nullptr;

namespace {
::User& Profile() { return GGame::Game::User(); }
}  // namespace

void GamePlay::Awake() {
    // A second controller removes its own object and leaves the first, with its running level, in
    // place.
    if (Instance && Instance != this) {
        GetEngine().Destroy(&GetGameObject());
        return;
    }
    Instance = this;
    GetEngine().DontDestroyOnLoad(&GetGameObject());
    GameState = ::GameState::Hall;
    IsStageReady = false;
    // Seeded from the millisecond of the clock; a seeded headless run uses its simulated clock.
    engine::Random::InitState(uint32_t(platform::WallClock::Millisecond()));
    Profile().Init();
    GGame::Game::LevelManager();
    SkinManager::Get();
    auto& content = GetEngine().GetContent();
    LevelDatasA = content.Load<GameTable::LevelTable_LevelDatas>("Table/LevelTable_LevelDatas_a");
    LevelDatasB = content.Load<GameTable::LevelTable_LevelDatas>("Table/LevelTable_LevelDatas_b");
    // Only this table is required, since LoadLevel takes its rows from it; the other may be null.
    if (!LevelDatasB) throw engine::ContentError(content.FileFor("Table/LevelTable_LevelDatas_b"), 1, 1, "",
                                                 "the level table is missing");
    engine::AudioListener::SetVolume(Profile().SoundEnable.Value() ? 1.f : 0.f);
}

void GamePlay::Start() {
    // The duplicate turned away in Awake must not load a level, should its Start still run.
    if (Instance != this) return;
    CurrentLevel = Profile().LevelNum();
    if (auto* screens = GameFlowScreens::Instance) screens->ApplySettings();
    ResetGame(false);
    EnterGameState();
    GAWrapper::DE_Enter();
}

void GamePlay::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the surviving controller.
    if (Instance == this) Instance = nullptr;
}

void GamePlay::Score(int value) {
    m_score = value;
    if (auto* screens = GameFlowScreens::Instance) screens->SetScore(value);
}

void GamePlay::ResetGame(bool isHall) {
    // Coins a won level earned that its coin reward screen never granted (the level was left, or an
    // earlier run ended, first) are the player's all the same.
    Profile().PayOwedCoinReward();
    Score(0);
    IsStageReady = false;
    IsHolding = false;
    // Undoes any slow motion or pause the previous level left behind.
    engine::Time::SetTimeScale(1);
    CoinCollected = 0;
    IsSkipping = false;
    // A level asked for through Play(int) is used once; 0 means none was asked for. With 7 pending
    // and 12 stored this loads 7, and the next plain reset goes back to the stored number.
    CurrentLevel = m_pendingLevel > 0 ? m_pendingLevel : Profile().LevelNum();
    m_pendingLevel = 0;
    Progress(0);
    if (ResultParticle) {
        ResultParticle->Clear();
        ResultParticle->Stop();
    }
    // A sequence of the previous level still waiting would otherwise land in this one (a restart
    // during the success sequence would raise the level number after the restart).
    StopRoutine(m_resetCo);
    StopRoutine(m_endCo);
    LoadLevel();
    m_resetCo = StartRoutine(ResetSequence());
}

// Replaces the level objects. The mini-game is created and stored before the level, so the level's
// own creation steps can already read MiniGame.
void GamePlay::LoadLevel() {
    auto& e = GetEngine();
    if (m_failStage) e.Destroy(m_failStage);
    if (Level) e.Destroy(&Level->GetGameObject());
    if (MiniGame) e.Destroy(&MiniGame->GetGameObject());
    // Cleared at once, so that nothing created below reaches an object already given up for
    // destruction.
    m_failStage = nullptr;
    Level = nullptr;
    MiniGame = nullptr;

    LevelDatas = LevelDatasB;
    LevelData = LevelDatas->RowFor(CurrentLevel);
    auto& content = e.GetContent();
    // The templates of a mini-game left behind are built again should it come round once more, so
    // that a long session holds one game's, not every game's it played; a replay or another level
    // of the same game keeps them. Released before the new level loads, which builds afresh any
    // part of theirs it shares.
    if (!m_loadedFolder.empty() && m_loadedFolder != LevelData.Folder)
        content.ReleaseTemplatesUnder("Level/" + m_loadedFolder + "/");
    if (!m_loadedMiniGame.empty() && m_loadedMiniGame != LevelData.MiniGame)
        content.ReleaseTemplatesUnder("MiniGame/" + m_loadedMiniGame);
    // Stored even when empty. Going from a mini-game to a level without one releases its templates
    // at that load, so the load after it has none to release.
    m_loadedFolder = LevelData.Folder;
    m_loadedMiniGame = LevelData.MiniGame;
    // The mini-game is optional: without a template, or without the component on it, MiniGame
    // stays null and the level still loads. A missing level template or Level component throws
    // instead.
    if (!LevelData.MiniGame.empty())
        if (engine::GameObject* proto = content.LoadTemplate("MiniGame/" + LevelData.MiniGame)) {
            // Set before the copy is created, so that its own creation steps can find the controller.
            engine::GameObject* go = e.Instantiate(*proto);
            MiniGame = go->GetComponent<::MiniGame>();
            if (!MiniGame) engine::Log::Warn("the mini-game template \"{}\" has no MiniGame", LevelData.MiniGame);
        }
    std::string path = "Level/" + LevelData.Folder + "/" + LevelData.Name;
    engine::GameObject* proto = content.LoadTemplate(path);
    if (!proto) throw engine::ContentError(content.FileFor(path), 1, 1, "", "the level template is missing");
    engine::GameObject* go = e.Instantiate(*proto);
    Level = go->GetComponent<::Level>();
    if (!Level) throw engine::ContentError(content.FileFor(path), 1, 1, "", "the level template's root has no Level");
    // Switched off only once the level exists, so a load that throws leaves this camera on.
    if (GameCamera) GameCamera->SetActive(false);
}

engine::Routine GamePlay::ResetSequence() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (auto* screens = GameFlowScreens::Instance) screens->OnLevelLoaded();
    co_await engine::WaitSeconds(0.3f);
    IsStageReady = true;
}

// Starts play in whatever level is loaded. ResetGame normally runs just before it; Revive calls it
// alone.
void GamePlay::EnterGameState() {
    GameState = ::GameState::Gaming;
    if (auto* screens = GameFlowScreens::Instance) {
        screens->ShowGameUI();
        screens->ResetGameScreen(CurrentLevel, Progress(), Score());
    }
    engine::Time::SetTimeScale(1);
    Profile().CurrentPlayCount += 1;
    if (ResultParticle) {
        ResultParticle->Clear();
        ResultParticle->Stop();
    }
    // ReportOutcome measures the level's duration from here, so after a revive it covers only the
    // time since the revive.
    m_levelStartTime = engine::Time::GetTime();
    GAWrapper::OnProgressionStart(CurrentLevel);
    GAWrapper::PE_StartGameTimes(CurrentLevel);
    GAWrapper::PE_StartMiniGameTimes(CurrentLevel, LevelData.Folder);
    // Reports a level once, and only while it is the player's stored one. With 12 stored, the
    // first start of 12 is reported and remembered, a restart of 12 is not, and neither is a
    // replay of 7.
    if (CurrentLevel == Profile().LevelNum() && Profile().LevelPlayNew.Value() != CurrentLevel) {
        Profile().LevelPlayNew.Value(CurrentLevel);
        GAWrapper::PE_StartGamePeople(CurrentLevel);
    }
}

// Changes only the screens, the state and the time scale; the loaded level stays.
void GamePlay::EnterHallState() {
    if (auto* screens = GameFlowScreens::Instance) {
        screens->ShowHallUI();
        screens->ResetGameScreen(CurrentLevel, Progress(), Score());
    }
    GameState = ::GameState::Hall;
    engine::Time::SetTimeScale(1);
}

void GamePlay::EnterResultState(bool isSucc) {
    GameState = ::GameState::Result;
    // A level that keeps a score has its best stored when it is decided (the result screens show it).
    IsNewRecord = Profile().BestScore.Value() < Score();
    if (IsNewRecord) Profile().BestScore.Value(Score());
}

void GamePlay::GameSuccess() {
    // The first result stands. A later GameSuccess or GameFail returns here until EnterGameState
    // or EnterHallState changes the state.
    if (GameState == ::GameState::Result) return;
    GameState = ::GameState::Result;
    Vibrator::VibratorMedium();
    GAWrapper::PE_CompleteGamePeople(CurrentLevel);
    EnterResultState(false);
    // Stored before anybody hears of the win: the next level number and the coins it earned.
    Profile().RecordWin(User::LevelCoinReward(CoinCollected));
    ReportOutcome(true);
    StopRoutine(m_endCo);
    m_endCo = StartRoutine(SuccessSequence());
}

// Plays the win out over time: confetti and sounds, then the skin offer if there is one, then the
// complete screen. The win itself is already stored, so stopping this routine loses no progress.
engine::Routine GamePlay::SuccessSequence() {
    co_await engine::WaitSeconds(0.2f);
    if (auto* screens = GameFlowScreens::Instance) screens->HideGameScreen();
    if (Level) Level->PlayConfettiFx();
    if (MiniGame) MiniGame->PlayConfettiFx();
    if (ResultParticle) {
        ResultParticle->GetGameObject().SetActive(true);
        ResultParticle->Play();
        for (auto* source : ResultParticle->GetGameObject().GetComponentsInChildren<engine::AudioSource>())
            source->Play();
    }
    // Skipping drops only this second wait, so the sound comes after 0.2 seconds instead of 0.4.
    if (!IsSkipping) co_await engine::WaitSeconds(0.2f);
    AudioManager::PlaySound("level_complete", 1.f);
    // A level whose row names a skin the player does not own offers it here; the sequence waits.
    if (GameFlowScreens::Instance && GameFlowScreens::Instance->ShouldOfferSkinReward()) ShowSkinReward();
    while (m_ShowSkinReward) co_await engine::NextFrame();
    AudioManager::PlaySound("Win", 1.f);
    if (auto* screens = GameFlowScreens::Instance) screens->ShowCompleteScreen();
    // A reset changes CurrentLevel but also stops this routine, so the number reported is that of
    // the level just won.
    GAWrapper::OnProgressionComplete(CurrentLevel);
    GAWrapper::PE_ResetClickCount(CurrentLevel, ResetCount);
    // Cleared here and not in ResetGame, so the count carries on through retries until a win has
    // reported it.
    ResetCount = 0;
    engine::Log::Info("Pass Level :{}", CurrentLevel);
}

void GamePlay::GameFail() {
    if (GameState == ::GameState::Result) return;
    GameState = ::GameState::Result;
    Vibrator::PlatformVibrate();
    GAWrapper::PE_FailGameTimes(CurrentLevel);
    // The same once-per-level rule as for the start, kept under its own stored value.
    if (CurrentLevel == Profile().LevelNum() && Profile().LevelFailNew.Value() != CurrentLevel) {
        Profile().LevelFailNew.Value(CurrentLevel);
        GAWrapper::PE_FailGamePeople(CurrentLevel);
    }
    EnterResultState(false);
    ReportOutcome(false);
    StopRoutine(m_endCo);
    m_endCo = StartRoutine(FailSequence());
}

// After a frame and 0.3 seconds one of two endings follows: a remote value of 1 brings up the fail
// stage, and anything else, including the default 0, the revive screen.
engine::Routine GamePlay::FailSequence() {
    co_await engine::NextFrame();
    co_await engine::WaitSeconds(0.3f);
    if (GAWrapper::GetRemoteInt("revive_ruler", 0) == 1) {
        // The casts give both pointers one type for the loop; either may be null.
        for (engine::Component* owner : {static_cast<engine::Component*>(Level), static_cast<engine::Component*>(MiniGame)}) {
            if (!owner) continue;
            for (auto* light : owner->GetGameObject().GetComponentsInChildren<engine::Light>())
                light->SetEnabled(false);
            for (auto* cam : owner->GetGameObject().GetComponentsInChildren<engine::Camera>()) cam->SetEnabled(false);
        }
        if (FailStagePrefab) {
            m_failStage = GetEngine().Instantiate(*FailStagePrefab);
            // The stage stands 500 units along x, while the failed level stays loaded with its
            // lights and cameras off. The next LoadLevel destroys both.
            m_failStage->GetTransform().SetPosition({500, 0, 0});
        }
        if (auto* screens = GameFlowScreens::Instance) screens->HideGameScreen();
    } else {
        AudioManager::PlaySound("Fail", 1.f);
        if (auto* screens = GameFlowScreens::Instance) screens->ShowReviveScreen();
    }
    GAWrapper::OnProgressionFailScore(CurrentLevel);
}

void GamePlay::ReportOutcome(bool won) {
    m_lastLevelWon = won;
    LevelOutcome o{CurrentLevel, LevelData.Folder, LevelData.Name, won, engine::Time::GetTime() - m_levelStartTime};
    // A copy is walked, so a listener may add or remove listeners during its call. One removed
    // meanwhile is still called for this outcome, and one added waits for the next.
    auto listeners = m_outcomeListeners;
    for (auto& [handle, fn] : listeners) fn(o);
}

// The handle is the counter's value before it is raised, so each listener gets its own and a
// removed one's is not given out again.
int GamePlay::AddOutcomeListener(std::function<void(const LevelOutcome&)> fn) {
    m_outcomeListeners.push_back({m_nextOutcomeListener, std::move(fn)});
    return m_nextOutcomeListener++;
}

// An unknown handle matches nothing and changes nothing.
void GamePlay::RemoveOutcomeListener(int handle) {
    std::erase_if(m_outcomeListeners, [&](auto& l) { return l.first == handle; });
}

void GamePlay::Play() {
    ResetGame(false);
    EnterGameState();
}

void GamePlay::Play(int level) {
    // The reset reads the stored level number; remember the level asked for so that it is the one loaded.
    CurrentLevel = level;
    m_pendingLevel = level;
    ResetGame(false);
    EnterGameState();
}

// Both are a plain Play, because the stored level number makes the difference: a win has already
// moved it on, and a loss leaves it where it was.
void GamePlay::NextLevel() { Play(); }
void GamePlay::Restart() { Play(); }
// No reset here, so the level, its score and the collected coins stay as they were.
void GamePlay::Revive() { EnterGameState(); }

void GamePlay::Shake(const engine::Vector3& pos, const engine::Vector3& dir) {
    float force = GameConfig ? GameConfig->ShakeForce : 3.f;
    // A direction of almost no length cannot be normalised and gives a zero impulse. Otherwise
    // only the direction counts: (0,3,4) at force 3 becomes (0,1.8,2.4).
    engine::Vector3 v = glm::length(dir) <= 0.00001f ? engine::Vector3(0) : glm::normalize(dir) * force;
    if (CMImpulseSource) CMImpulseSource->GenerateImpulseAt(pos, v);
}

// The scene is loaded on top of the current one, so the level stays until CloseCoinReward resets
// the game.
void GamePlay::ShowCoinReward() {
    GetEngine().LoadScene("CoinReward", engine::LoadSceneMode::Additive);
    if (auto* screens = GameFlowScreens::Instance) screens->SetScreensVisible(false);
}

void GamePlay::CloseCoinReward() {
    if (auto* screens = GameFlowScreens::Instance) screens->SetScreensVisible(true);
    GetEngine().UnloadScene("CoinReward");
    // Resets after the reward scene is closed, which also pays any coins still owed before the
    // stored level loads.
    ResetGame(false);
    EnterGameState();
}

void GamePlay::ShowSkinReward() {
    GetEngine().LoadScene("SkinReward", engine::LoadSceneMode::Additive);
    if (auto* screens = GameFlowScreens::Instance) screens->SetScreensVisible(false);
    // SuccessSequence waits while this is set and goes on to the complete screen after
    // CloseSkinReward clears it.
    m_ShowSkinReward = true;
}

void GamePlay::CloseSkinReward() {
    if (auto* screens = GameFlowScreens::Instance) screens->SetScreensVisible(true);
    GetEngine().UnloadScene("SkinReward");
    m_ShowSkinReward = false;
}

// Swaps the theme when the level falls in another block, and tells whether the block changed.
bool GamePlay::ResetTheme() {
    int L = CurrentLevel;
    // Levels 1 and 2 share index 5, which is Theme/6. The others change every five levels and
    // repeat after 25: level 13 gives 12 / 5 = 2, so Theme/3, and level 26 is back at Theme/1.
    int index = (L == 1 || L == 2) ? 5 : ((L - 1) / 5) % 5;
    if (index == m_lastBgIndex) return false;
    // Remembered even if the template turns out to be missing, so the load is not tried again
    // until the index changes.
    m_lastBgIndex = index;
    engine::Transform* parent = nullptr;
    if (Theme) {
        // The new theme takes the old one's place in the hierarchy; the first has no parent.
        parent = Theme->GetTransform().Parent();
        GetEngine().Destroy(Theme);
        Theme = nullptr;
    }
    if (engine::GameObject* proto = GetEngine().GetContent().LoadTemplate("Theme/" + std::to_string(index + 1))) {
        Theme = GetEngine().Instantiate(*proto, parent);
        // A theme without an Env leaves the fog colour as it was.
        if (auto* env = Theme->GetComponent<Env>()) engine::RenderSettings::SetFogColor(env->FogColor);
    }
    return true;
}

ENGINE_REGISTER_TYPE(GamePlay, void, "GamePlay") {
    type.Field("GameCamera", &GamePlay::GameCamera);
    type.Field("CMImpulseSource", &GamePlay::CMImpulseSource);
    type.Field("ResultParticle", &GamePlay::ResultParticle);
    type.Field("GameConfig", &GamePlay::GameConfig);
    type.Field("FailStagePrefab", &GamePlay::FailStagePrefab);
    // The registered operations take no arguments; Play and Shake are left to code.
    type.Operation("GameSuccess", &GamePlay::GameSuccess);
    type.Operation("GameFail", &GamePlay::GameFail);
    type.Operation("NextLevel", &GamePlay::NextLevel);
    type.Operation("Restart", &GamePlay::Restart);
    type.Operation("Revive", &GamePlay::Revive);
    type.Operation("EnterGameState", &GamePlay::EnterGameState);
    type.Operation("EnterHallState", &GamePlay::EnterHallState);
    type.Operation("ShowCoinReward", &GamePlay::ShowCoinReward);
    type.Operation("CloseCoinReward", &GamePlay::CloseCoinReward);
    type.Operation("ShowSkinReward", &GamePlay::ShowSkinReward);
    type.Operation("CloseSkinReward", &GamePlay::CloseSkinReward);
}
