#pragma once
// The glass road controller: it takes the player's taps (the overlay's touch relay calls
// OnPointerDown), starts the flash and the 30-second timer on the first one, walks the runner to a
// checkpoint on any tap or onto the tapped panel of the next row (a camera ray against the glass
// layers), follows the runner with the camera once it is on the glass and reports the outcome.

#include "engine/math/Math.h"
#include "gameflow/MiniGame.h"

namespace engine {
class Camera;
class ParticleSystem;
struct PointerEventData;
}  // namespace engine
class GlassRoadLevel;
class GlassRoadPeople;
class UIGlassRoad;

class GlassRoadMiniGame : public MiniGame {
  public:
    static constexpr float CameraSmoothTime = 0.1f;
    static constexpr float CameraMaxSpeed = 100.f;

    UIGlassRoad* UI = nullptr;
    GlassRoadLevel* Level = nullptr;
    engine::Camera* Camera = nullptr;
    unsigned GlassLayerMask = 0;
    engine::ParticleSystem* ConfettiFx = nullptr;
    float CameraOffsetZ = 1;

    void PlayConfettiFx() override;
    void LateUpdate() override;

    void OnPointerDown(const engine::PointerEventData& data);
    // The tap of a pointer at a screen point (what OnPointerDown does with its event).
    void OnTap(const engine::Vector2& screenPoint);
    void TimeOut();
    void Succ();
    void Fail();

    bool IsStarted() const { return m_start; }
    bool IsMoved() const { return m_isMoved; }

  protected:
    // The creation step waits for the first frame: the level is made after its controller.
    void OnStart() override;

  private:
    void HideTimer();

    bool m_start = false;
    GlassRoadPeople* m_people = nullptr;
    float m_cameraOffZ = 0;
    bool m_isMoved = false;
    engine::Vector3 m_camVel{0};
};
