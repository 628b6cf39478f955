/*
 * Start turns off the body's built-in gravity and FixedUpdate pushes it instead, so the two do not
 * add up. With the defaults the push is -9.81 x 1 along up, which points down.
 */
#include "foundation/CustomGravity.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

ENGINE_REGISTER_TYPE(CustomGravity, void, "CustomGravity") {
    type.Field("Rigidbody", &CustomGravity::Rigidbody);
    type.Field("gravityScale", &CustomGravity::gravityScale);
    type.Field("globalGravity", &CustomGravity::globalGravity);
}

void CustomGravity::Start() {
    if (Rigidbody) Rigidbody->SetUseGravity(false);
}

void CustomGravity::FixedUpdate() {
    if (!Rigidbody) return;
    Rigidbody->AddForce(engine::Vec3::Up * (globalGravity * gravityScale), engine::ForceMode::Acceleration);
}
