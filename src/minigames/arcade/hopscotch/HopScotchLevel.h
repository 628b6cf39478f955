#pragma once
// Hopscotch: ten rows of tiles, each tile marked with a shape, one tile of each row the safe, green
// one. After the tiles' intro the first row grows in; the player presses the shape button (a
// HopScotchButton) of the safe tile's shape and the character hops onto the tile of that shape in
// the row. A safe landing grows in the next row and starts its five-second countdown (Timer); a wrong
// tile breaks under the character, and so does the safe tile it stands on when the countdown runs
// out: it falls and the level is lost. After the last row it hops to the end point and the level is
// won. The camera follows the character forward. With ShuffleShapes the shapes of each row and its
// safe tile are drawn anew at load, so that no two plays are the same.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "gameflow/Level.h"

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
}  // namespace engine
class HopScotchButton;
class HopScotchPeople;
class HopScotchTile;
class Timer;

class HopScotchLevel : public Level {
  public:
    static constexpr float FirstLineDelay = 1.1f;
    static constexpr float FailDelay = 0.5f;
    static constexpr float CameraSmoothTime = 0.1f;
    static constexpr float CameraMaxSpeed = 100.f;

    std::vector<HopScotchTile*> Tiles;
    ::Timer* Timer = nullptr;
    engine::GameObject* ButtonsManager = nullptr;
    engine::GameObject* EndPoint = nullptr;
    HopScotchPeople* People = nullptr;
    float TileShowDura = 0.3f;
    float TileShowInterval = 0.1f;
    std::string CurrentShape;
    engine::Camera* Camera = nullptr;
    float CameraOffsetZ = 0.5f;
    engine::ParticleSystem* ConfettiFx = nullptr;
    std::vector<HopScotchButton*> Buttons;
    bool ShuffleShapes = false;

    void Awake() override;
    void LateUpdate() override;
    void PlayConfettiFx() override;

    void ShowFirstLine();
    void ShowNextLine();
    void MoveTo(const std::string& shape);
    void OnMoveToEnd();
    void OnTimeOut();
    void Succ();
    void Fail();

    int Row() const { return m_row; }
    int LastRow() const { return m_lastRow; }
    bool CanInput() const { return m_canInput; }
    bool IsFailed() const { return m_fail; }
    bool IsMoved() const { return m_isMoved; }
    HopScotchTile* CurrentTile() const { return m_currTile; }

  private:
    void DrawShapes();
    void OnHopEnd();

    int m_row = 0;
    int m_lastRow = 0;
    bool m_canInput = false;
    HopScotchTile* m_currTile = nullptr;
    bool m_fail = false;
    float m_cameraOffZ = 0;
    float m_cameraVelZ = 0;
    bool m_isMoved = false;
};
