/*
 * Shows a signed change as a short animated label, with separate texts and animations for gains
 * and losses, and destroys its own object when OnAnimEnd is called.
 */
#include "screens/ArrowNumTip.h"

#include <cstdlib>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

void ArrowNumTip::SetNum(int v) {
    if (v > 0) {
        if (AddText) AddText->SetText("+" + std::to_string(v));
        if (Anim) Anim->Play("Add");
    } else {
        // The minus sign is written by hand, so abs drops the number's own: -3 reads "-3", not
        // "--3".
        if (SubText) SubText->SetText("-" + std::to_string(std::abs(v)));
        if (Anim) Anim->Play("Sub");
    }
}

void ArrowNumTip::OnAnimEnd() {
    GetEngine().Destroy(&GetGameObject());
}

ENGINE_REGISTER_TYPE(ArrowNumTip, void, "ArrowNumTip") {
    type.Field("Anim", &ArrowNumTip::Anim);
    type.Field("AddText", &ArrowNumTip::AddText);
    type.Field("SubText", &ArrowNumTip::SubText);
    type.Operation("SetNum", &ArrowNumTip::SetNum);
    type.Operation("OnAnimEnd", &ArrowNumTip::OnAnimEnd);
}
