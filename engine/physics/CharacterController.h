#pragma once
// A character mover: an upright capsule that game code walks with Move(displacement). It slides along
// solid geometry, climbs steps up to StepOffset and slopes up to SlopeLimit, and stays SkinWidth away
// from what it touches. It is not moved by physics, but it pushes dynamic bodies, is hit by rays and
// takes part in triggers like a body (a trigger sweeping over a standing mover reports it).

#include "engine/physics/Collider.h"

namespace engine {

enum CollisionFlags : unsigned { CollidedNone = 0, CollidedSides = 1, CollidedAbove = 2, CollidedBelow = 4 };

class CharacterController : public Collider {
  public:
    float Radius = 0.5f;
    float Height = 2;  // caps included
    float SkinWidth = 0.08f;
    float StepOffset = 0.3f;
    float SlopeLimit = 45;  // degrees

    // Moves by displacement (world units), sliding along what it meets; returns CollisionFlags bits.
    unsigned Move(const Vector3& displacement);
    // Moves at speed (per second, horizontal) with gravity over the frame time.
    unsigned SimpleMove(const Vector3& speed);
    bool IsGrounded() const { return m_grounded; }
    unsigned GetCollisionFlags() const { return m_flags; }
    // What the last Move achieved, per second of frame time.
    Vector3 GetVelocity() const { return m_velocity; }

  protected:
    btCollisionShape* CreateShape(const Vector3& scale, bool onBody) override;
    std::array<float, 4> ShapeParams() const override { return {Radius, Height, 0, 0}; }
    float Volume(const Vector3& scale) const override;
    bool IsCharacter() const override { return true; }

  private:
    // One sliding move of the capsule centre; hits add to m_flags. Walking moves treat slopes too
    // steep to climb as walls; falling moves stop on ground that can be stood on.
    void Slide(Vector3& center, Vector3 motion, bool walking);

    bool m_grounded = false;
    unsigned m_flags = 0;
    Vector3 m_velocity{0};
    float m_fallSpeed = 0;
};

}  // namespace engine
