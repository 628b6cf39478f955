#pragma once
// What the collision filters and the contact pass need to know about one Bullet collision object.
// Each object's user pointer points at one of these, owned by the Collider or Rigidbody it stands for.

namespace engine {

class Collider;
class Rigidbody;

struct PhysicsProxy {
    Collider* collider = nullptr;  // set when the object is one collider's own (static, trigger, mover)
    Rigidbody* body = nullptr;     // the body the object is, or moves with
    bool trigger = false;
    bool hasBody = false;  // a rigid body of either kind, or a character mover
    bool dynamic = false;
};

}  // namespace engine
