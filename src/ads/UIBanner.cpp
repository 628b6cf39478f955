/*
 * Keeps the banner strip as high as the configured banner area. ResetSize writes the height into
 * the shared asset, and UpdateSize reads the total back one frame later and applies it to Banner.
 */
#include "ads/UIBanner.h"

#include "analytics/ThirdPartAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

UIBanner* UIBanner::Instance = nullptr;

// Clearing both pointers in a later instance turns its Show, Hide and ResetSize into no-ops.
void UIBanner::Awake() {
    if (Instance && Instance != this) {
        if (BannerCanvas) GetEngine().Destroy(BannerCanvas);
        BannerCanvas = nullptr;
        Banner = nullptr;
        return;
    }
    Instance = this;
    if (BannerCanvas) GetEngine().DontDestroyOnLoad(BannerCanvas);
}

void UIBanner::Start() {
    if (Instance == this) ResetSize(0);
}

void UIBanner::OnDestroy() {
    // A later instance being destroyed must not clear the first one's registration.
    if (Instance == this) Instance = nullptr;
}

void UIBanner::Show() {
    if (Banner) Banner->GetGameObject().SetActive(true);
}

void UIBanner::Hide() {
    if (Banner) Banner->GetGameObject().SetActive(false);
}

void UIBanner::ResetSize() {
    if (!Banner || !Banner->GetGameObject().ActiveInHierarchy() || !IsActiveAndEnabled()) return;
    // Stopping the pending routine leaves at most one resize waiting.
    if (m_resize) StopRoutine(m_resize);
    m_resize = StartRoutine(UpdateSize());
}

void UIBanner::ResetSize(int) {
    // Current() is the published asset (or the content's shared one): the height is meant to change
    // for every reader.
    const_cast<ThirdPartAsset&>(ThirdPartAsset::Current()).BannerHeight = 35;
    ResetSize();
}

engine::Routine UIBanner::UpdateSize() {
    co_await engine::NextFrame();
    // Banner may have been cleared during the frame of waiting.
    if (!Banner) co_return;
    float height = ThirdPartAsset::Current().BannerAreaHeight();
    Banner->SizeDelta.y = height;
    // An area height of 50 gives y = 25, which rests the lower edge on the anchor if the pivot is
    // centred.
    Banner->AnchoredPosition = {0, height / 2};
}

ENGINE_REGISTER_TYPE(UIBanner, engine::Component, "UIBanner") {
    type.Field("BannerCanvas", &UIBanner::BannerCanvas);
    type.Field("Banner", &UIBanner::Banner);
}
