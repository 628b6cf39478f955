/*
 * Changes the base revive flow at three points: the count-down update, Close and the end of the
 * closing animation. A retry restarts the level as in the base. Otherwise the enemy is triggered,
 * and after EnemyFireDura seconds OnEnemyShootEnd goes through ScreenAds::NextLevelStep to
 * LoadNextLevel, which raises the player's level and restarts GamePlay.
 */
#include "screens/ReviveScreen2.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "gameflow/GamePlay.h"
#include "screens/ScreenAds.h"

namespace {
// The fail stage goes with the level load that this starts.
void LoadNextLevel() {
    // Uses no member of the screen, because NextLevelStep may call this after the screen is gone.
    auto& user = GGame::Game::User();
    user.LevelNum(user.LevelNum() + 1);
    if (GamePlay::Instance) GamePlay::Instance->Restart();
}
}  // namespace

void ReviveScreen2::OnCountdownUpdate() {
    if (!CountdownText || !CountdownBar) return;
    // Rounded up, so that 0 appears only when the bar is empty: a fill of 0.3 is 2.4 s and reads
    // 3.
    int seconds = int(std::ceil(CountdownBar->GetFillAmount() * CountdownDura));
    CountdownText->SetText(std::to_string(seconds));
}

void ReviveScreen2::Close() {
    // Read before the base call, which sets m_isClose; afterwards a first and a repeated Close
    // would look the same.
    bool wasClosing = m_isClose;
    ReviveScreen::Close();
    if (!wasClosing && TouchMask) TouchMask->SetActive(true);
}

void ReviveScreen2::OnAnimClose() {
    if (m_isRetry) {
        RestartLevel();
        return;
    }
    if (EnemyAni) EnemyAni->SetTrigger("Fire");
    Invoke("OnEnemyShootEnd", EnemyFireDura);
}

void ReviveScreen2::OnEnemyShootEnd() {
    ScreenAds::NextLevelStep(LoadNextLevel);
}

void ReviveScreen2::NextLevel() {
    LoadNextLevel();
}

ENGINE_REGISTER_TYPE(ReviveScreen2, ReviveScreen, "ReviveScreen2") {
    type.Field("CountdownText", &ReviveScreen2::CountdownText);
    type.Field("EnemyAni", &ReviveScreen2::EnemyAni);
    type.Field("EnemyFireDura", &ReviveScreen2::EnemyFireDura, engine::FieldRange::Seconds());
    type.Field("TouchMask", &ReviveScreen2::TouchMask);
    type.Operation("OnEnemyShootEnd", &ReviveScreen2::OnEnemyShootEnd);
    type.Operation("NextLevel", &ReviveScreen2::NextLevel);
}
