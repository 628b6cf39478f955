#include "gameflow/AutoPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameflow/GamePlay.h"
#include "gameflow/Level.h"
#include "shop/ShopBot.h"

void AutoPlayer::LateUpdate() {
    // The shop bot is a component of its own: it opens the shop from the game screen and buys.
    ShopBot* shopBot = GetComponent<ShopBot>();
    if (!shopBot) {
        shopBot = GetGameObject().AddComponent<ShopBot>();
        shopBot->Settings = Settings;
    }
    if (!m_screenBot) m_screenBot = std::make_unique<ScreenBot>(Settings);
    m_screenBot->Tick(GetEngine());
    GamePlay* game = GamePlay::Instance;
    if (!game || !game->Level || game->Level->IsDestroyed()) return;
    const double now = engine::Time::UnscaledTime();
    if (game->Level != m_botLevel) {
        m_botLevel = game->Level;
        m_levelSince = now;
        if (m_bot) m_bot->ReleaseAll();
        BotSettings s = Settings;
        s.seed = Settings.seed * 7919u + uint32_t(++m_levelsSeen);  // a different, repeatable draw per level
        m_bot = CreateLevelBot(game->LevelData.Folder, s);
        if (!m_bot) engine::Log::Warn("autoplay: no bot plays \"{}\" levels", game->LevelData.Folder);
    }
    if (!m_bot) return;
    // The level bots plan their holds and drags on the game's clock, the one the level runs on, so
    // their fingers keep that clock too: real time runs ahead of it after every slow motion or
    // paused video, and a hold timed on the other clock would be lifted the frame it began.
    m_bot->TickFingers(engine::Time::GetTime());
    // A person looks into the shop before playing, and does not play with the shop over the level;
    // should the shop bot never settle, the level is played all the same.
    bool shopFirst = shopBot->Busy(game->CurrentLevel) && now - m_levelSince < MaxShopWait;
    if (game->IsPlaying() && !shopFirst) m_bot->Tick(*game->Level);
}
