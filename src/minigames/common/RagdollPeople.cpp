#include "minigames/common/RagdollPeople.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

ENGINE_REGISTER_TYPE(RagdollPeople, void, "RagdollPeople") {
    type.Field("Anim", &RagdollPeople::Anim);
    type.Operation("DisableRagdoll", &RagdollPeople::DisableRagdoll);
    type.Operation("EnableRagdoll", &RagdollPeople::EnableRagdoll);
    type.Operation("IngnoreAllColliderWithRagdoll", &RagdollPeople::IngnoreAllColliderWithRagdoll);
    type.Operation("ClearRagdoll", &RagdollPeople::ClearRagdoll);
}

void RagdollPeople::Awake() {
    // Switched-off limbs belong to the body too: a ragdoll may keep parts hidden until it falls.
    m_rigs = GetGameObject().GetComponentsInChildren<engine::Rigidbody>(true);
    m_cols = GetGameObject().GetComponentsInChildren<engine::Collider>(true);
    DisableRagdoll();
}

void RagdollPeople::DisableRagdoll() {
    for (engine::Collider* c : m_cols) c->SetEnabled(false);
    for (engine::Rigidbody* r : m_rigs) r->SetKinematic(true);
    if (Anim) Anim->SetEnabled(true);
}

void RagdollPeople::EnableRagdoll() {
    // The animator goes first, so that the limbs start falling from the pose it last wrote.
    if (Anim) Anim->SetEnabled(false);
    for (engine::Collider* c : m_cols) c->SetEnabled(true);
    for (engine::Rigidbody* r : m_rigs) r->SetKinematic(false);
}

void RagdollPeople::IngnoreAllColliderWithRagdoll() {
    engine::Transform* parent = GetTransform().Parent();
    if (!parent) return;
    for (engine::Transform* sibling : parent->Children()) {
        if (sibling == &GetTransform()) continue;
        for (engine::Collider* other :
             sibling->GetGameObject().GetComponentsInChildren<engine::Collider>(true))
            for (engine::Collider* own : m_cols) engine::Physics::IgnoreCollision(*other, *own, true);
    }
}

void RagdollPeople::ClearRagdoll() {
    engine::GameObject& root = GetGameObject();
    engine::Engine& e = GetEngine();
    // Joints go before the bodies they hold; switching them off takes them out of the world at once,
    // the components themselves go at the end of the frame.
    for (engine::Joint* j : root.GetComponentsInChildren<engine::Joint>(true)) {
        j->SetEnabled(false);
        e.Destroy(j);
    }
    auto offRoot = [&root](const engine::Component* c) { return &c->GetGameObject() != &root; };
    for (engine::Rigidbody* r : root.GetComponentsInChildren<engine::Rigidbody>(true))
        if (offRoot(r)) {
            r->SetEnabled(false);
            e.Destroy(r);
        }
    for (engine::Collider* c : root.GetComponentsInChildren<engine::Collider>(true))
        if (offRoot(c)) {
            c->SetEnabled(false);
            e.Destroy(c);
        }
    std::erase_if(m_rigs, offRoot);
    std::erase_if(m_cols, offRoot);
}
