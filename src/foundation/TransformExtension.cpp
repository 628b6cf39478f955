/*
 * Stateless edits on transforms passed in by the caller. The single-coordinate setters read the
 * whole vector, change one part and write it back, so the other two coordinates survive.
 */
#include "foundation/TransformExtension.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

// Destruction waits for the end of the frame, so the child list does not shrink under this loop,
// and the children can still be found until then.
void TransformExtension::DestroyChildren(engine::Transform& trans) {
    for (engine::Transform* child : trans.Children())
        child->GetGameObject().GetEngine().Destroy(&child->GetGameObject());
}

// The result holds at least root itself. Children are pushed in order but taken from the back,
// which is why later siblings come out first.
std::vector<engine::Transform*> TransformExtension::GetAllChildren(engine::Transform& root) {
    std::vector<engine::Transform*> list;
    std::vector<engine::Transform*> stack{&root};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        list.push_back(t);
        for (engine::Transform* child : t->Children()) stack.push_back(child);
    }
    return list;
}

// Copies local values only: under different parents the two world poses still differ.
void TransformExtension::MatchLocal(engine::Transform& trans, const engine::Transform& other) {
    trans.SetLocalPosition(other.LocalPosition());
    trans.SetLocalRotation(other.LocalRotation());
    trans.SetLocalScale(other.LocalScale());
}

void TransformExtension::SetWorldZ(engine::Transform& trans, float z) {
    engine::Vector3 p = trans.Position();
    p.z = z;
    trans.SetPosition(p);
}

void TransformExtension::SetLocalX(engine::Transform& trans, float x) {
    engine::Vector3 p = trans.LocalPosition();
    p.x = x;
    trans.SetLocalPosition(p);
}

void TransformExtension::SetLocalY(engine::Transform& trans, float y) {
    engine::Vector3 p = trans.LocalPosition();
    p.y = y;
    trans.SetLocalPosition(p);
}

// Adds to the present position rather than replacing it: two calls with 2 move the object by 4.
void TransformExtension::SetWorldXOffset(engine::Transform& trans, float offset) {
    trans.SetPosition(trans.Position() + engine::Vector3(offset, 0, 0));
}

void TransformExtension::SetWorldYOffset(engine::Transform& trans, float offset) {
    trans.SetPosition(trans.Position() + engine::Vector3(0, offset, 0));
}

void TransformExtension::SetAnchoredPosY(engine::RectTransform& trans, float y) {
    trans.AnchoredPosition.y = y;
}
