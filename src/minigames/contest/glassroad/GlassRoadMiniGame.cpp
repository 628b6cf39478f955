/*
 * Runs a round of glass road: it turns taps into moves of the level, follows the runner with the
 * camera and ends the round. OnStart links the level and loads it. The first tap starts the clock
 * and the flash and then counts as a move too, while later ones go to the checkpoint or the panel
 * under the finger. The level reports back through Succ and Fail, and the timer through TimeOut.
 */
#include "minigames/contest/glassroad/GlassRoadMiniGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/PointerEventData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "gameflow/LevelContext.h"
#include "minigames/contest/glassroad/Glass.h"
#include "minigames/contest/glassroad/GlassRoadLevel.h"
#include "minigames/contest/glassroad/GlassRoadPeople.h"
#include "minigames/contest/glassroad/UIGlassRoad.h"

ENGINE_REGISTER_TYPE(GlassRoadMiniGame, MiniGame, "GlassRoadMiniGame") {
    type.Field("UI", &GlassRoadMiniGame::UI);
    type.Field("Camera", &GlassRoadMiniGame::Camera);
    type.Field("GlassLayerMask", &GlassRoadMiniGame::GlassLayerMask);
    type.Field("ConfettiFx", &GlassRoadMiniGame::ConfettiFx);
    type.Field("CameraOffsetZ", &GlassRoadMiniGame::CameraOffsetZ);
    type.Operation("OnPointerDown", &GlassRoadMiniGame::OnPointerDown);
    type.Operation("TimeOut", &GlassRoadMiniGame::TimeOut);
    type.Operation("PlayConfettiFx", &GlassRoadMiniGame::PlayConfettiFx);
}

void GlassRoadMiniGame::OnStart() {
    HideTimer();
    Level = dynamic_cast<GlassRoadLevel*>(LevelContext::Level());
    if (!Level) {
        engine::Log::Warn("glass road: no GlassRoadLevel is loaded beside its controller");
        return;
    }
    Level->MiniGame = this;
    Level->Load();
    // Read after Load, which is what finds the runner.
    m_people = Level->People();
    if (Camera && m_people)
        m_cameraOffZ = Camera->GetTransform().Position().z - m_people->GetTransform().Position().z;
}

void GlassRoadMiniGame::HideTimer() {
    if (UI && UI->Timer) UI->Timer->SetActive(false);
}

void GlassRoadMiniGame::PlayConfettiFx() {
    if (ConfettiFx) ConfettiFx->Play();
}

void GlassRoadMiniGame::OnPointerDown(const engine::PointerEventData& data) {
    OnTap(data.position);
}

void GlassRoadMiniGame::OnTap(const engine::Vector2& screenPoint) {
    if (!LevelContext::IsPlaying() || !Level) return;
    if (!m_start) {
        m_start = true;
        LevelContext::PlayStarted();
        if (UI) {
            if (UI->StartScreen) UI->StartScreen->SetActive(false);
            if (UI->Timer) UI->Timer->SetActive(true);
            UI->StartTimer();
        }
        // Does nothing when the route begins with a checkpoint; the rows then light up on arrival
        // there.
        Level->HightLight();
    }
    // Taps during a hop are dropped, not queued. After a fall the level still counts as moving, so
    // they stay dropped.
    if (Level->IsComplete() || Level->IsMoving()) return;
    // A checkpoint needs no aim: a tap anywhere on the screen sends the runner there, so the ray
    // is cast only for panels.
    if (Level->NextIsCheckPoint()) {
        Level->MoveToCheckPoint();
        return;
    }
    if (!Camera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(Camera->ScreenPointToRay(screenPoint), hit, engine::Physics::Infinity,
                                  GlassLayerMask))
        return;
    Glass* glass = hit.GetGameObject() ? hit.GetGameObject()->GetComponent<Glass>() : nullptr;
    if (!glass) return;
    Level->MoveToGlass(*glass);
    // The level may refuse the panel, for instance one of another row, so the camera is released
    // only when a hop has really begun.
    if (Level->IsMoving()) m_isMoved = true;
}

// Follows only from the first hop onto a panel, not from a walk to a checkpoint. With an offset of
// -6, CameraOffsetZ 1 and the runner at 4, the goal is 4 - 6 + 1 = -1. Running after the frame's
// updates lets it use the runner's new place.
void GlassRoadMiniGame::LateUpdate() {
    if (!LevelContext::IsPlaying() || !m_start || !m_isMoved || !Camera || !m_people) return;
    engine::Transform& cam = Camera->GetTransform();
    engine::Vector3 at = cam.Position();
    float goalZ = m_people->GetTransform().Position().z + m_cameraOffZ + CameraOffsetZ;
    // The camera only ever moves forward.
    if (goalZ < at.z) return;
    cam.SetPosition(engine::Vec3::SmoothDamp(at, engine::Vector3(at.x, at.y, goalZ), m_camVel,
                                             CameraSmoothTime, CameraMaxSpeed, engine::Time::DeltaTime()));
}

// A timer that runs out after the round is decided changes nothing.
void GlassRoadMiniGame::TimeOut() {
    if (LevelContext::IsPlaying()) Fail();
}

void GlassRoadMiniGame::Succ() {
    HideTimer();
    LevelContext::GameSuccess();
}

void GlassRoadMiniGame::Fail() {
    HideTimer();
    LevelContext::GameFail();
}
