/*
 * Draws one skin entry in a grid cell and hands clicks to the owner through onClick. Setup binds
 * the entry and sets the starting look; afterwards the owner drives the highlights, and calls
 * RefreshIcon again when IsUnlock changes.
 */
#include "shop/CarSkinItemUI.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "shop/CarSkinInfo.h"
#include "shop/SkinManager.h"

void CarSkinItemUI::Awake() {
    if (Anim) Anim->GetGameObject().SetActive(false);
}

void CarSkinItemUI::Setup(CarSkinInfo* data) {
    Data = data;
    RefreshIcon();
    // Null data clears the highlight, but the icon keeps its last sprite because RefreshIcon
    // returns early.
    if (BgSelect) BgSelect->SetActive(data && SkinManager::Get().CurrentSkinId.Value() == data->SkinId);
    if (BgRandoming) BgRandoming->SetActive(false);
}

void CarSkinItemUI::RefreshIcon() {
    if (!Icon || !Data) return;
    Icon->SetSprite(Data->IsUnlock ? Data->GetIconprite() : UnlockSprite);
}

void CarSkinItemUI::SetSelect(bool sel) {
    if (BgSelect) BgSelect->SetActive(sel);
}

void CarSkinItemUI::SetRandoming(bool b) {
    if (BgRandoming) BgRandoming->SetActive(b);
}

void CarSkinItemUI::PlayunlockAnim() {
    if (!Anim) return;
    // Awake switched this object off, so it has to be active again before the animation is started
    // from time 0.
    Anim->GetGameObject().SetActive(true);
    Anim->Play("Play", 0, 0.f);
}

void CarSkinItemUI::OnClick() {
    if (onClick) onClick(*this);
}

ENGINE_REGISTER_TYPE(CarSkinItemUI, void, "CarSkinItemUI") {
    type.Field("Icon", &CarSkinItemUI::Icon);
    type.Field("UnlockSprite", &CarSkinItemUI::UnlockSprite);
    type.Field("BgSelect", &CarSkinItemUI::BgSelect);
    type.Field("BgRandoming", &CarSkinItemUI::BgRandoming);
    type.Field("Anim", &CarSkinItemUI::Anim);
    type.Operation("OnClick", &CarSkinItemUI::OnClick);
    type.Operation("PlayunlockAnim", &CarSkinItemUI::PlayunlockAnim);
}
