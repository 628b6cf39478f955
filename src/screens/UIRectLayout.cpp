/*
 * Shifts the rectangle's upper edge down on notched phones and leaves every other device or
 * anchoring as it was laid out.
 */
#include "screens/UIRectLayout.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "screens/DeviceUtil.h"

void UIRectLayout::Awake() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect || !DeviceUtil::IsIphoneXDevice()) return;
    // Only right-anchored widgets sit where the notch's corner is.
    if (rect->AnchorMax.x != 1) return;
    // Only y changes, so an offset of -10 becomes -54 while the right edge stays put.
    rect->SetOffsetMax(rect->OffsetMax() - engine::Vector2(0, NotchOffset));
}

ENGINE_REGISTER_TYPE(UIRectLayout, void, "UIRectLayout") {}
