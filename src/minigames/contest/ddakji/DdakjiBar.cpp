/*
 * Runs the fill as an endless tween on FillBar's scale and keeps no separate number for it. Fill
 * and IsInTarget read the scale itself, so after StopFill they go on giving the value at which the
 * bar froze, until StartFill runs again.
 */
#include "minigames/contest/ddakji/DdakjiBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_TYPE(DdakjiBar, void, "DdakjiBar") {
    type.Field("FillBar", &DdakjiBar::FillBar);
    type.Field("Band", &DdakjiBar::Band);
    type.Field("FillDura", &DdakjiBar::FillDura);
    type.Field("TargetMin", &DdakjiBar::TargetMin);
    type.Field("TargetMax", &DdakjiBar::TargetMax);
    type.Operation("StartFill", &DdakjiBar::StartFill);
    type.Operation("StopFill", &DdakjiBar::StopFill);
}

void DdakjiBar::LayoutBand() {
    // The track is as tall as the top fill.
    if (!Band) return;
    // Anchors are fractions of the parent's height, so each fill is divided by TopFill: 0.25 /
    // 1.23 is about 0.20 and 0.75 / 1.23 about 0.61.
    Band->AnchorMin.y = TargetMin / TopFill;
    Band->AnchorMax.y = TargetMax / TopFill;
}

void DdakjiBar::StartFill() {
    if (!FillBar) return;
    // Ends an earlier run first, or two tweens would write the same scale.
    m_fill.Kill();
    // One stroke up and one down per loop pair; linear, so that the speed is even.
    m_fill = engine::Tweens::ScaleY(FillBar->GetTransform(), TopFill, FillDura)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

void DdakjiBar::StopFill() {
    m_fill.Kill();
    m_fill = {};
}

float DdakjiBar::Fill() const {
    return FillBar ? FillBar->GetTransform().LocalScale().y : 0.f;
}

bool DdakjiBar::IsInTarget() const {
    float fill = Fill();
    return TargetMin < fill && fill < TargetMax;
}
