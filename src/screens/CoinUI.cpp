/*
 * Shows the stored balance less the coins still in flight. Each change of the balance, HoldBack
 * and Land go through ShowBalance, which works the number out afresh from the balance and
 * m_heldBack.
 */
#include "screens/CoinUI.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Game.h"

void CoinUI::Start() {
    ShowBalance();
    m_listener = GGame::Game::User().Coins.onChanged.Subscribe([this](int) { ShowBalance(); });
}

void CoinUI::ShowBalance() {
    SetNum(std::max(0, GGame::Game::User().Coins.Value() - m_heldBack));
}

void CoinUI::HoldBack(int coins) {
    m_heldBack += std::max(0, coins);
    ShowBalance();
}

void CoinUI::Land(int coins) {
    // Landing more than is held back stops at zero, so the counter can't show more than the
    // balance.
    m_heldBack = std::max(0, m_heldBack - std::max(0, coins));
    ShowBalance();
}

void CoinUI::OnDestroy() {
    // The subscribed callback captures this object, so it must not outlive it; 0 means no
    // subscription.
    if (m_listener) GGame::Game::User().Coins.onChanged.Unsubscribe(m_listener);
    m_listener = 0;
}

float CoinUI::NumWidth(const std::string& text) {
    // "7" gives 160 and "1250" gives 220; the lower bound covers an empty text, which would give
    // 140.
    return std::max(160.f, 160.f + 20.f * (float(text.size()) - 1.f));
}

void CoinUI::SetNum(int num) {
    if (!CoinNum) return;
    std::string text = std::to_string(num);
    CoinNum->SetText(text);
    if (auto* rect = CoinNum->GetComponent<engine::RectTransform>())
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, NumWidth(text));
}

void CoinUI::PlayNumAnim() {
    if (!Num) return;
    // Off and on again, so that a clip already playing starts over from its first frame.
    Num->SetEnabled(false);
    Num->SetEnabled(true);
    Num->Stop();
    std::string clip(Num->DefaultClipName());
    Num->SetTime(clip, 0);
    Num->Play(clip);
}

void CoinUI::StopNumAnim() {
    if (!Num) return;
    Num->Stop();
    std::string clip(Num->DefaultClipName());
    Num->SetNormalizedTime(clip, 0);
    // Applies the rewound first frame before the animation is turned off, so the number does not
    // stay in mid-clip.
    Num->Sample();
    Num->SetEnabled(false);
    Num->Stop();
}

ENGINE_REGISTER_TYPE(CoinUI, void, "CoinUI") {
    type.Field("Icon", &CoinUI::Icon);
    type.Field("Num", &CoinUI::Num);
    type.Field("CoinNum", &CoinUI::CoinNum);
    type.Operation("PlayNumAnim", &CoinUI::PlayNumAnim);
    type.Operation("StopNumAnim", &CoinUI::StopNumAnim);
}
