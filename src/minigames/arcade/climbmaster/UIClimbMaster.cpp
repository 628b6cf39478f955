#include "minigames/arcade/climbmaster/UIClimbMaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER_TYPE(UIClimbMaster, void, "UIClimbMaster") {
    type.Field("WarnFrame", &UIClimbMaster::WarnFrame);
    type.Field("Guide1", &UIClimbMaster::Guide1);
}

void UIClimbMaster::Awake() {
    if (!WarnFrame) return;
    WarnFrame->GetGameObject().SetActive(true);
    SetWarnOpacity(0);
}

float UIClimbMaster::WarnOpacity() const {
    if (!WarnFrame) return 0;
    if (auto* group = WarnFrame->GetGameObject().GetComponent<engine::CanvasGroup>()) return group->Alpha;
    return WarnFrame->Color.a;
}

void UIClimbMaster::SetWarnOpacity(float opacity) {
    if (!WarnFrame) return;
    // A frame drawn as edges under the image fades as one through its group; a plain image by its alpha.
    if (auto* group = WarnFrame->GetGameObject().GetComponent<engine::CanvasGroup>())
        group->Alpha = opacity;
    else
        WarnFrame->Color.a = opacity;
}
