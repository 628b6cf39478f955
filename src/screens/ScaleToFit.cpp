/*
 * Compares the rectangle's SizeDelta with the parent's frame at Start and on each Update, and sets
 * one scale for both axes, so that a resized parent is followed.
 */
#include "screens/ScaleToFit.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

void ScaleToFit::Fit() {
    auto* rect = GetComponent<engine::RectTransform>();
    engine::Transform* parent = GetTransform().Parent();
    if (!rect || !parent) return;
    engine::Vector2 room = engine::RectTransform::FrameOf(*parent).Local.Size();
    engine::Vector2 need = rect->SizeDelta;
    if (need.x <= 0 || need.y <= 0) return;
    // The 1 in the list prevents enlarging: a 1000 x 2000 rectangle in a 1500 x 1000 parent gives
    // min(1, 1.5, 0.5) = 0.5.
    float scale = std::min({1.f, room.x / need.x, room.y / need.y});
    if (scale == m_scale) return;
    m_scale = scale;
    GetTransform().SetLocalScale({scale, scale, 1});
}

ENGINE_REGISTER_TYPE(ScaleToFit, void, "ScaleToFit") {}
