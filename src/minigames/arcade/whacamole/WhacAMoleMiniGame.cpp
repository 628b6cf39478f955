/*
 * Runs a round from the first doll to the win or the failure. OnStart finds the level and the
 * camera, gives the holes a pointer back to this controller and starts the routine that sets them
 * going. A tap only starts a strike through the level; the count moves when OnDollHoleHit is
 * called, while OnGettingMad begins the losing path. OnTap and OnGettingMad both check m_currCount
 * and m_isGettingMad, so neither acts once the round is decided.
 */
#include "minigames/arcade/whacamole/WhacAMoleMiniGame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/PointerEventData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "gameflow/LevelContext.h"
#include "minigames/arcade/whacamole/DollHole.h"
#include "minigames/arcade/whacamole/UIWhacAMole.h"
#include "minigames/arcade/whacamole/WhacAMoleLevel.h"

ENGINE_REGISTER_TYPE(WhacAMoleMiniGame, MiniGame, "WhacAMoleMiniGame") {
    type.Field("UIWhacAMole", &WhacAMoleMiniGame::UIWhacAMole);
    type.Field("Camera", &WhacAMoleMiniGame::Camera);
    type.Field("ConfettiFx", &WhacAMoleMiniGame::ConfettiFx);
    type.Field("TotalCount", &WhacAMoleMiniGame::TotalCount, engine::FieldRange::Count());
    type.Field("StartDelay", &WhacAMoleMiniGame::StartDelay, engine::FieldRange::Seconds());
    type.Field("AllStartDelay", &WhacAMoleMiniGame::AllStartDelay, engine::FieldRange::Seconds());
    // A closed hole tries again at this interval: zero would try every frame.
    type.Field("ScheduleInterval", &WhacAMoleMiniGame::ScheduleInterval,
               engine::FieldRange::Between(0.05, 60, "seconds"));
    type.Field("OpenProbability", &WhacAMoleMiniGame::OpenProbability, engine::FieldRange::Between(0, 1));
    type.Operation("OnPointerDown", &WhacAMoleMiniGame::OnPointerDown);
    type.Operation("OnGameFail", &WhacAMoleMiniGame::OnGameFail);
    type.Operation("PlayConfettiFx", &WhacAMoleMiniGame::PlayConfettiFx);
}

void WhacAMoleMiniGame::OnStart() {
    Level = dynamic_cast<WhacAMoleLevel*>(LevelContext::Level());
    // The cast gives null when the context holds no level or one of another type; only then are
    // the engine's objects searched.
    if (!Level) Level = GetEngine().FindObjectOfType<WhacAMoleLevel>();
    // The camera that shows the level casts the taps unless the template names another.
    if (!Camera) Camera = engine::Camera::Main();
    // From here on the goal is HitsToWin, whatever TotalCount held before, so the bar and
    // IsComplete agree on it.
    TotalCount = HitsToWin;
    if (UIWhacAMole) UIWhacAMole->SetProgress(m_currCount, HitsToWin);
    if (!Level || Level->DollHoles.empty()) {
        engine::Log::Warn("whac-a-mole: no WhacAMoleLevel with holes is loaded beside its controller");
        return;
    }
    for (DollHole* hole : Level->DollHoles) hole->MiniGame = this;
    StartRoutine(StartSequence());
}

// Both delays count from the start of the routine, so the second wait is only their difference:
// with 1 and 2, one random hole starts at 1 s and all of them, that one included, at 2 s. The list
// is held by reference across the waits, so the level has to stay alive until the routine ends.
engine::Routine WhacAMoleMiniGame::StartSequence() {
    co_await engine::WaitSeconds(StartDelay);
    auto& holes = Level->DollHoles;
    holes[size_t(LevelContext::Random().Range(0, int(holes.size())))]->SetStart(true);
    LevelContext::PlayStarted();
    co_await engine::WaitSeconds(AllStartDelay - StartDelay);
    for (DollHole* hole : holes) hole->SetStart(false);
}

void WhacAMoleMiniGame::OnPointerDown(const engine::PointerEventData& eventData) {
    OnTap(eventData.position);
}

void WhacAMoleMiniGame::OnTap(const engine::Vector2& screenPoint) {
    if (m_isGettingMad || IsComplete() || !LevelContext::IsPlaying() || !Camera || !Level) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(Camera->ScreenPointToRay(screenPoint), hit)) return;
    // The DollHole is looked for on the very object the ray reports, so the collider that takes
    // the tap has to belong to that object.
    DollHole* hole = hit.GetGameObject() ? hit.GetGameObject()->GetComponent<DollHole>() : nullptr;
    if (hole && hole->CanHit()) Level->Hit(*hole);
}

void WhacAMoleMiniGame::OnDollHoleHit() {
    // The count rises before anything else, so at the tenth hit IsComplete is already true while
    // the holes are being closed, and a doll reported mad during that loop is turned away by
    // OnGettingMad.
    ++m_currCount;
    if (UIWhacAMole) UIWhacAMole->SetProgress(m_currCount, TotalCount);
    if (m_currCount < TotalCount) return;
    if (UIWhacAMole) UIWhacAMole->HideWarning();
    if (Level)
        for (DollHole* hole : Level->DollHoles) {
            hole->SetStopSchedule();
            hole->Close();
        }
    if (UIWhacAMole) UIWhacAMole->GetGameObject().SetActive(false);
    LevelContext::GameSuccess();
}

void WhacAMoleMiniGame::OnGettingMad() {
    // Only the first mad doll counts, and none once the tenth hit has won: the dolls are going
    // down by then and a warning over the win would be wrong.
    if (m_isGettingMad || IsComplete()) return;
    // Set before the holes are told to fail, so a second call from within the loop returns at the
    // check above.
    m_isGettingMad = true;
    LevelContext::PlaySound("WhacAMole_Mad");
    if (UIWhacAMole) UIWhacAMole->ShowWarning();
    if (Level)
        for (DollHole* hole : Level->DollHoles) {
            hole->SetStopSchedule();
            hole->OnFail();
        }
    // The delayed call goes by name, so this string has to match the operation registered for
    // OnGameFail.
    Invoke("OnGameFail", FailDelay);
}

void WhacAMoleMiniGame::OnGameFail() {
    if (UIWhacAMole) UIWhacAMole->GetGameObject().SetActive(false);
    LevelContext::GameFail();
}

void WhacAMoleMiniGame::PlayConfettiFx() {
    if (ConfettiFx) ConfettiFx->Play();
}
