/*
 * Keeps a tile's state in the scene objects themselves: its shape is whichever marker is active,
 * and it is broken when its Tile object is switched off. SetShape and GetShape thus write and read
 * the same active flags, as do Break and IsBroken. Parts left unset are skipped.
 */
#include "minigames/arcade/hopscotch/HopScotchTile.h"

#include "engine/animation/Animator.h"
#include "engine/core/FieldRange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_TYPE(HopScotchTile, void, "HopScotchTile") {
    type.Field("Col", &HopScotchTile::Col, engine::FieldRange::Id());
    type.Field("Row", &HopScotchTile::Row, engine::FieldRange::Id());
    type.Field("Square", &HopScotchTile::Square);
    type.Field("Sphere", &HopScotchTile::Sphere);
    type.Field("Triangle", &HopScotchTile::Triangle);
    type.Field("IsGreen", &HopScotchTile::IsGreen);
    type.Field("GreenShape", &HopScotchTile::GreenShape);
    type.Field("PlaneIdleMat", &HopScotchTile::PlaneIdleMat);
    type.Field("Plane", &HopScotchTile::Plane);
    type.Field("Anim", &HopScotchTile::Anim);
    type.Field("Tile", &HopScotchTile::Tile);
    type.Operation("Break", &HopScotchTile::Break);
}

// Alternates two animations by parity: 0 and 2 play "First", 1 and 3 play "Second".
void HopScotchTile::PlayStartAnim(int idx) {
    if (Anim) Anim->SetTrigger(idx % 2 != 0 ? "Second" : "First");
}

void HopScotchTile::Show(float dura, float delay) {
    engine::GameObject& go = GetGameObject();
    go.SetActive(true);
    if (Plane) Plane->Color = PlaneIdleMat;
    if (Anim) Anim->SetTrigger("Idle");
    engine::Transform& tr = GetTransform();
    // Shrunk at once, before the delay runs, or the tile would stand at full size until its turn
    // to grow.
    tr.SetLocalScale(engine::Vector3(0));
    engine::Tweens::Scale(tr, 1.f, dura).SetDelay(delay);
}

const std::string& HopScotchTile::GetShape() const {
    // Static because the result is returned by reference: a local string would be gone by the time
    // the caller read it.
    static const std::string None;
    for (engine::Renderer* marker : {Square, Sphere, Triangle})
        if (marker && marker->GetGameObject().ActiveSelf()) return marker->GetGameObject().GetName();
    return None;
}

void HopScotchTile::SetShape(const std::string& shape) {
    for (engine::Renderer* marker : {Square, Sphere, Triangle})
        if (marker) marker->GetGameObject().SetActive(marker->GetGameObject().GetName() == shape);
}

void HopScotchTile::Break() {
    if (Tile) Tile->SetActive(false);
}

// A tile with no Tile object never counts as broken.
bool HopScotchTile::IsBroken() const {
    return Tile && !Tile->ActiveSelf();
}
