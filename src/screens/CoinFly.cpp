/*
 * Shows a granted amount as coins flying to the counter. FlyCoin puts the coins back and plays the
 * animator, whose closing event calls OnCoinFlyAnimEnd; that splits the amount and starts one
 * delayed tween per coin. Each completed tween calls OnOneCoinFlyEnd, which passes one share to
 * the counter, and the last landing leads to OnCoinFlyEnd, which tells the owner. m_num carries
 * the amount from the first stage to the second. FlyCoinsCo is a separate path that raises the
 * balance itself.
 */
#include "screens/CoinFly.h"

#include <algorithm>

#include "device/AudioManager.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Game.h"
#include "screens/CoinUI.h"
#include "screens/UIManager.h"

void CoinFly::Awake() {
    for (engine::GameObject* coin : CoinImages()) {
        auto* rect = coin->GetComponent<engine::RectTransform>();
        // A coin without a RectTransform still gets an entry, so that index i means the same child
        // here and in RestoreCoins.
        m_startPositions.push_back(rect ? rect->AnchoredPosition : engine::Vector2(0));
    }
    if (CreateCoinUi && UIManager::Instance && UIManager::Instance->CoinUi && UIManager::Instance->Popup) {
        engine::GameObject* ui = GetEngine().Instantiate(*UIManager::Instance->CoinUi,
                                                         &UIManager::Instance->Popup->GetTransform());
        ui->GetTransform().SetAsLastSibling();  // drawn over the screen that flies the coins
        ui->SetActive(true);
        CoinUi = ui->GetComponent<::CoinUI>();
    }
    Reset();
}

std::vector<engine::GameObject*> CoinFly::CoinImages() const {
    std::vector<engine::GameObject*> coins;
    if (!FlyCoinsAnim) return coins;
    for (engine::Transform* child : FlyCoinsAnim->GetTransform().Children())
        coins.push_back(&child->GetGameObject());
    return coins;
}

void CoinFly::RestoreCoins() {
    auto coins = CoinImages();
    for (size_t i = 0; i < coins.size(); ++i) {
        // A tween left from an earlier fly-in would go on writing the position and alpha restored
        // here.
        engine::Tweens::Kill(*coins[i]);
        if (auto* rect = coins[i]->GetComponent<engine::RectTransform>(); rect && i < m_startPositions.size())
            rect->AnchoredPosition = m_startPositions[i];
        // The last fly-in faded them out.
        if (auto* image = coins[i]->GetComponent<engine::Image>()) image->Color.a = 1;
    }
}

void CoinFly::Reset() {
    if (FlyCoinsAnim) FlyCoinsAnim->Play("CoinFly", 0, 0.f);
    for (engine::GameObject* coin : CoinImages()) coin->SetActive(false);
    if (FlyCoinsAnim) FlyCoinsAnim->SetEnabled(false);
    m_coins.clear();
    m_coinGets.clear();
}

void CoinFly::FlyCoin(int coinNum) {
    m_coins.clear();
    m_num = coinNum;
    RestoreCoins();
    for (engine::GameObject* coin : CoinImages()) coin->SetActive(true);
    if (!FlyCoinsAnim) return;
    FlyCoinsAnim->SetEnabled(true);
    FlyCoinsAnim->Play("CoinFly", 0, 0.f);
}

// Each coin but the last takes at most p, and the last takes what is left: 10 over 4 coins gives
// 2, 2, 2, 4. With fewer units than coins p is 1 and one unit is kept for the last: 3 over 5 gives
// 1, 1, 0, 0, 1. When N or n is not positive the list is empty.
std::vector<int> CoinFly::Split(int N, int n) {
    std::vector<int> gets;
    if (n <= 0) return gets;
    int p = std::max(1, N / n);
    int R = N;
    for (int i = 0; i < n; ++i) {
        if (R <= 0) continue;
        if (i == n - 1) {
            gets.push_back(R);
        } else {
            int share = std::min(p, R - p);
            gets.push_back(share);
            R -= share;
        }
    }
    return gets;
}

void CoinFly::OnCoinFlyAnimEnd() {
    std::vector<engine::GameObject*> coins = CoinImages();
    m_coins.clear();
    m_coinGets = Split(m_num, int(coins.size()));
    // The target is the screen point of the counter's icon; UI objects are placed by their anchored
    // position, so each coin moves by the offset between its pivot and that point.
    engine::Vector2 target(0);
    // Without an icon a coin's end point is its own position: it only fades, but its tween still
    // completes and counts as a landing.
    bool hasTarget = false;
    if (CoinUi && CoinUi->Icon)
        if (auto* rect = CoinUi->Icon->GetComponent<engine::RectTransform>()) {
            engine::UIFrame f = rect->Frame();
            target = f.Origin;
            hasTarget = true;
        }
    for (size_t i = 0; i < coins.size(); ++i) {
        engine::GameObject* coin = coins[i];
        m_coins.push_back(coin);
        float delay = float(i) * CoinInterval;
        auto* rect = coin->GetComponent<engine::RectTransform>();
        engine::Vector3 to(0);
        if (rect) {
            engine::UIFrame f = rect->Frame();
            // The offset is in screen units and AnchoredPosition in unscaled ones, so 200 across
            // at scale 2 becomes 100. The lower bound prevents a division by zero for a coin
            // scaled to nothing.
            engine::Vector2 scale = glm::max(glm::abs(f.Scale), engine::Vector2(1e-6f));
            engine::Vector2 end =
                hasTarget ? rect->AnchoredPosition + (target - f.Origin) / scale : rect->AnchoredPosition;
            to = engine::Vector3(end, 0);
        }
        auto get = [rect] { return rect ? engine::Vector3(rect->AnchoredPosition, 0) : engine::Vector3(0); };
        auto set = [rect](const engine::Vector3& v) {
            if (rect) rect->AnchoredPosition = engine::Vector2(v);
        };
        engine::Tweens::To(coin, get, set, to, FlyDura).SetDelay(delay).OnComplete([this] {
            OnOneCoinFlyEnd();
        });
        // The fade fills the last 0.1 s of the flight, from delay + 0.2 to delay + 0.3, so the
        // coin vanishes as it lands.
        if (auto* image = coin->GetComponent<engine::Image>()) {
            engine::Tweens::To(
                coin, [image] { return image->Color.a; }, [image](float a) { image->Color.a = a; }, 0.f,
                FadeDura)
                .SetDelay(delay + FlyDura - FadeDura)
                .SetEase(engine::Ease::Linear);
        }
    }
    if (FlyCoinsAnim) FlyCoinsAnim->SetEnabled(false);
}

// m_coins serves as the count of landings still due. Equal flight times and rising delays make the
// coins land in list order, so the front share belongs to the coin that has just arrived. For an
// amount of zero there are no shares, and the coins land silently.
void CoinFly::OnOneCoinFlyEnd() {
    if (!m_coinGets.empty()) {
        int get = m_coinGets.front();
        m_coinGets.erase(m_coinGets.begin());
        // The coins are stored already (the owning screen granted them whole); this only shows them.
        if (CoinUi) CoinUi->Land(get);
        AudioManager::PlaySound("CashCounter", 1.f);
    }
    if (!m_coins.empty()) m_coins.erase(m_coins.begin());
    if (m_coins.empty()) Invoke("OnCoinFlyEnd", 0.1f);
}

void CoinFly::OnCoinFlyEnd() {
    engine::InvokePersistentCalls(onCoinFlyEnd, GetGameObject(), engine::OpArg::None());
}

void CoinFly::FlyCoinsCo(int coinNum) {
    StartRoutine(FlyCoinsRoutine(coinNum));
}

// Unlike FlyCoin this adds to the balance, so an amount that is already stored would count twice
// here.
engine::Routine CoinFly::FlyCoinsRoutine(int coinNum) {
    if (FlyCoinsAnim) {
        FlyCoinsAnim->SetEnabled(true);
        FlyCoinsAnim->Play("CoinFly", 0, 0.f);
    }
    co_await engine::WaitSeconds(0.9f);
    GGame::Game::User().AddCoins(coinNum);
    AudioManager::PlaySound("CashCounter", 1.f);
}

// Destroys the counter's whole object, even one the owning screen assigned; coins that land later
// skip the cleared pointer.
void CoinFly::Dismiss() {
    if (CoinUi) GetEngine().Destroy(&CoinUi->GetGameObject());
    CoinUi = nullptr;
}

ENGINE_REGISTER_TYPE(CoinFly, void, "CoinFly") {
    type.Field("CreateCoinUi", &CoinFly::CreateCoinUi);
    type.Field("FlyCoinsAnim", &CoinFly::FlyCoinsAnim);
    type.Field("CoinUi", &CoinFly::CoinUi);
    type.Field("onCoinFlyEnd", &CoinFly::onCoinFlyEnd);
    type.Operation("OnCoinFlyAnimEnd", &CoinFly::OnCoinFlyAnimEnd);
    type.Operation("OnOneCoinFlyEnd", &CoinFly::OnOneCoinFlyEnd);
    type.Operation("OnCoinFlyEnd", &CoinFly::OnCoinFlyEnd);
    type.Operation("FlyCoin", &CoinFly::FlyCoin);
    type.Operation("Dismiss", &CoinFly::Dismiss);
    type.Operation("Reset", &CoinFly::Reset);
}
