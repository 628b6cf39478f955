#include "gameflow/AutoPlayer.h"

#include "engine/core/Log.h"
#include "gameflow/GamePlay.h"
#include "gameflow/Level.h"
#include "shop/ShopBot.h"

void AutoPlayer::LateUpdate() {
    // The shop bot is a component of its own: it opens the shop from the game screen and buys.
    if (!GetComponent<ShopBot>()) GetGameObject().AddComponent<ShopBot>()->Settings = Settings;
    if (!m_screenBot) m_screenBot = std::make_unique<ScreenBot>(Settings);
    m_screenBot->Tick(GetEngine());
    GamePlay* game = GamePlay::Instance;
    if (!game || !game->Level || game->Level->IsDestroyed()) return;
    if (game->Level != m_botLevel) {
        m_botLevel = game->Level;
        if (m_bot) m_bot->ReleaseAll();
        BotSettings s = Settings;
        s.seed = Settings.seed * 7919u + uint32_t(++m_levelsSeen);  // a different, repeatable draw per level
        m_bot = CreateLevelBot(game->LevelData.Folder, s);
        if (!m_bot) engine::Log::Warn("autoplay: no bot plays \"{}\" levels", game->LevelData.Folder);
    }
    if (m_bot && game->IsPlaying()) m_bot->Tick(*game->Level);
}
