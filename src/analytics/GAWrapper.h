#pragma once
// The game's only door to the analytics service: one operation per event, so that the event texts
// live here and callers only pick the operation and pass a level or an id. It also reads the
// service's remote values (ad pacing, the revive rule, the banner switch), runs the reward timers and
// holds the player's A/B group. A scene object of the main scene: the first instance becomes
// Instance and survives scene loads, a later one destroys itself. The events and remote readers are
// static, so GamePlay, the screens, the shop and the ads call them as GAWrapper::PE_...(level);
// they reach the service whether or not the caller holds the instance.

#include <cstdint>
#include <string>

#include "analytics/ABTest.h"
#include "engine/core/Component.h"

class GAWrapper : public engine::Component {
  public:
    static GAWrapper* Instance;
    static bool Inited;
    ::ABTest ABTest;
    // The running reward timer's name; empty when none runs.
    std::string currentRewardedVideoPlacement;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Remote values. GetRemoteBool keeps the last remote answer under "GARemote." + key, so that a
    // remote key can never overwrite a profile value such as "Coins".
    static int GetRemoteInt(const std::string& key, int defaultValue);
    static bool GetRemoteBool(const std::string& key, bool defaultValue);
    static std::string GetRemoteString(const std::string& key, const std::string& defaultValue);
    static constexpr const char* RemoteBoolPrefix = "GARemote.";
    static bool ShowAd();
    static int InterstitialRuler();
    static int InterstitialStartLevel();
    static int InterstitialInterval();
    static int InterstitialLevel();
    static int InterstitialOrderRuler();
    static int revive_ruler();
    static bool IsShowUIBanner();

    void StartRewardTimer(const std::string& adid);
    int64_t StopRewardTimer(const std::string& adid);

    // Design events.
    static void DE_Enter();
    static void DE_Sound();
    static void DE_Vibrate();
    static void DE_Shop();
    static void DE_ShopRandom();
    static void DE_ShopSelect(int id);
    static void DE_PushEnter();
    static void HomePageGamePageLevelRepeatDead(int level, int dead);
    static void OnUserEnterMainPageClickButtonDesignEvent();
    static void DE_Tenjin(const std::string& data);
    static void DE_Tenjin_Deeplink(const std::string& data);
    static void DE_Tenjin_Connect();
    static void DE_Tenjin_Connect_Old();
    static void DE_Tenjin_On_MainPage();
    // Any design event text, for the ad configuration's own events.
    static void DesignEvent(const std::string& event);

    // Ad design events.
    static void Ad_Interstitial_Trigger();
    static void Ad_Interstitial_Show_Succ();
    static void Ad_Banner_Req_Times();
    static void Ad_Banner_Loaded_Times(const std::string& advertiser);
    static void Ad_Banner_Show_Times(const std::string& advertiser);
    static void Ad_Banner_Click_Times(const std::string& advertiser);
    static void Ad_Inter_Req_Times();
    static void Ad_Inter_Loaded_Times(const std::string& advertiser);
    static void Ad_Inter_Show_Times(const std::string& advertiser);
    static void Ad_Inter_Show_Times(const std::string& advertiser, int level);
    static void Ad_Inter_Click_Times(const std::string& advertiser);
    static void Ad_Reward_Req_Times();
    static void Ad_Reward_Loaded_Times(const std::string& advertiser);
    static void Ad_Reward_Show_Times(const std::string& advertiser);
    static void Ad_Reward_Click_Times(const std::string& advertiser);

    // Progression events of the level flow.
    static void OnProgressionStart(int levelNumber);
    static void PE_StartGameTimes(int level);
    static void PE_StartMiniGameTimes(int level, const std::string& minigame);
    static void PE_StartGamePeople(int level);
    static void OnProgressionComplete(int levelNumber);
    static void PE_CompleteGamePeople(int level);
    static void OnProgressionFailScore(int levelNumber);
    static void PE_FailGameTimes(int level);
    static void PE_FailGamePeople(int level);
    static void PE_ResetClickCount(int level, int count);
    static void PE_ResetClick(int level);
    static void PE_CompleteReplaypageTimes(int level);
    static void OnProgressionClickNextLevel(int levelNumber);
    static void PE_HeartHitTimes(int level);
    static void PE_UndoClick(int level);
    static void PE_ChallengeFail(int level, bool isTimeout);

    // Progression events of the result, revive and reward screens.
    static void PE_ShowReviveScreen_Times(int level);
    static void PE_ShowReviveScreen_People(int level);
    static void PE_FailScreen_Retry(int level);
    static void PE_FailScreen_Restart(int level);
    static void PE_FailScreen_Skip(int level);
    static void PE_VideoReviveClick(bool b, int level);
    static void PE_VideoRevive(int level);
    static void PE_FailPageInterstitialOnClickRestart(int level);
    static void PE_SuccessPageInterstitialOnClickNext(int level);
    static void PE_SkipClick(int level);
    static void PE_CarSkinClick(int level);
    static void PE_GoldClick(int level);
    static void PE_CoinReviveClick(bool b, int level);
    static void PE_CoinReive(int level);
    static void PE_ReviveTimeClick(bool b, int level);
    static void PE_ReviveTime(int level);
    static void PE_Skip(int level);
    static void PE_SkinRewardClick(bool b, int level);
    static void PE_SKinRewardGet(int level);
    static void PE_DoubleCoinClick(bool b, int level);
    static void PE_DoubleCoinGet(int level);
    static void PE_TreasureClick(bool b, int level);
    static void PE_TreasureGet(int level);

    // Progression events of the shop and the guides.
    static void PE_ClickShop(int level);
    static void PE_ShopGetCar(int carId);
    static void PE_ShopGetControl(int controlId);
    static void PE_ShopGetColor(int carId, int colorId);
    static void Guide1_Straight();
    static void Guide2_Right();
    static void Guide3_Left();
    static void Guide4_Shift();
    static void Guide5_Revers();

    // Resource events.
    static void RE_ShopGoldBuySteerWheel(int steerId, int coin);
    static void RE_ShopVideoGotSteerWheel(int steerId);
    static void RE_ShopVideoGotCar(int carId);
    static void RE_ShopVideoGotColor(int carId, int colorId);
    static void RE_VideRevive();
    static void RE_VideoSkin();
    static void RE_TimeRevive();
    static void RE_ShopBuySkin(int skinid, int cost);
    static void RE_VideoDoubleCoin();
    static void RE_VideoTwoKey();
    static void RE_ShopVideoSkin();
    static void RE_CoinRevive();
    static void RE_VideoSkip();

  private:
    void InitABTest();
    void onCommandCenterUpdate();

    int m_remoteListener = 0;
};
