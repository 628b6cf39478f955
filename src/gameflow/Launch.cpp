/*
 * Carries one splash object through the loading of the main scene: Awake claims Instance, Start
 * runs the timed sequence, and Close ends it.
 */
#include "gameflow/Launch.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "gameflow/GamePlay.h"

Launch* Launch::Instance = nullptr;

void Launch::Awake() {
    // A second copy destroys itself; Start and OnDestroy compare against Instance so that this
    // copy neither runs the sequence nor clears the first one's claim.
    if (Instance && Instance != this) {
        GetEngine().Destroy(&GetGameObject());
        return;
    }
    Instance = this;
    // Sequence continues after its own LoadScene call, so its object has to outlive the scene
    // change.
    GetEngine().DontDestroyOnLoad(&GetGameObject());
}

void Launch::Start() {
    if (Instance == this) StartRoutine(Sequence());
}

engine::Routine Launch::Sequence() {
    co_await engine::WaitSeconds(0.5f);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    GetEngine().LoadScene(GamePlay::MainSceneName);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    co_await engine::WaitSeconds(0.5f);
    Close();
}

void Launch::Close() {
    if (Instance == this) Instance = nullptr;
    GetEngine().Destroy(&GetGameObject());
}

void Launch::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

ENGINE_REGISTER_TYPE(Launch, void, "Launch") { type.Operation("Close", &Launch::Close); }
