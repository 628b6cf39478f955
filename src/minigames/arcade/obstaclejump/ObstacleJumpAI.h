#pragma once
// A computer contestant of obstacle jump. It watches the bar come round and jumps by itself: on a
// safe pass as soon as the bar is within SafeJumpAngleStart of lining up with it, on an unsafe one
// only within SafeJumpAngleEnd, which is often too late. Its first one to three jumps are safe;
// after that a pass is safe with probability DiffProb. When it is knocked out it tells the game.

#include "minigames/arcade/obstaclejump/ObstacleJumpCharacter.h"

class ObstacleJumpAI : public ObstacleJumpCharacter {
  public:
    float SafeJumpAngleStart = 70;
    float SafeJumpAngleEnd = 55;
    float DiffProb = 0.7f;
    float LeaveAngle = 45;

    bool IsSafePass() const { return m_safe; }
    int JumpCount() const { return m_jumpCount; }
    int SafeCount() const { return m_SafeCount; }

    void Awake() override;
    void Update() override;
    void OnDead() override;

    // Degrees between the bar's line and the line from this contestant to the bar's pivot, in the
    // horizontal plane, folded into [0, 90]: 0 when the bar lines up with it (either end).
    static float BarAngle(const engine::Vector3& barForward, const engine::Vector3& pivot,
                          const engine::Vector3& position);

  private:
    bool m_hasJump = false;
    int m_SafeCount = 1;
    bool m_safe = true;
    int m_jumpCount = 0;
};
