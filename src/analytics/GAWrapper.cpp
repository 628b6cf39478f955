/*
 * Gives the game one named method per analytics event and typed access to remote settings. Awake
 * starts the service, listens for remote updates, draws the A/B group and then sets Inited. The
 * event methods build their name parts and pass through four small helpers to the service; they
 * are not guarded, so callers that may run early check Inited first, as FirebaseWrapper does.
 * Remote getters work before the remote values are ready by returning the default or, for
 * booleans, the last value seen. The timer methods share currentRewardedVideoPlacement with the
 * pause handler.
 */
#include "analytics/GAWrapper.h"

#include <cctype>
#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/Prefs.h"
#include "platform/analytics/AnalyticsService.h"

GAWrapper* GAWrapper::Instance = nullptr;
bool GAWrapper::Inited = false;

namespace {

using Service = platform::AnalyticsService;
using Status = platform::AnalyticsService::ProgressionStatus;
using Flow = platform::AnalyticsService::ResourceFlow;

std::string N(int v) {
    return std::to_string(v);
}

void Design(const std::string& event) {
    Service::AddDesignEvent(event);
}
// Two name parts, for events where the level or item is itself the second part; the overload below
// takes three.
void Progression(Status status, const std::string& p1, const std::string& p2) {
    Service::AddProgressionEvent(status, p1, p2);
}
void Progression(Status status, const std::string& p1, const std::string& p2, const std::string& p3) {
    Service::AddProgressionEvent(status, p1, p2, p3);
}
// The score is a number carried beside the name parts, not part of the name.
void ProgressionScore(Status status, const std::string& p1, const std::string& p2, const std::string& p3,
                      int score) {
    Service::AddProgressionEvent(status, p1, p2, p3, score);
}
void Resource(Flow flow, const std::string& currency, int amount, const std::string& type,
              const std::string& id) {
    Service::AddResourceEvent(flow, currency, amount, type, id);
}

// A decimal integer with optional surrounding blanks and sign; anything else does not parse.
bool ParseInt(const std::string& text, int& out) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    // from_chars reads a minus sign but not a plus, so the plus is stepped over.
    if (b < e && text[b] == '+') ++b;
    // Rejects empty text, blanks alone and a lone plus.
    if (b == e) return false;
    // The result goes to a local first, so out keeps its value when the text is refused, as "12x"
    // is.
    int v = 0;
    auto [p, ec] = std::from_chars(text.data() + b, text.data() + e, v);
    if (ec != std::errc() || p != text.data() + e) return false;
    out = v;
    return true;
}

}  // namespace

// The order matters: the service is initialised before anything uses it, and Inited is raised last
// so that others see it only when the A/B dimension is set. A second instance destroys its object
// and returns before touching the service.
void GAWrapper::Awake() {
    if (Instance && Instance != this) {
        GetEngine().Destroy(&GetGameObject());
        return;
    }
    Instance = this;
    GetEngine().DontDestroyOnLoad(&GetGameObject());
    Service::Initialize();
    // The listener holds this, so OnDestroy has to remove it before the object goes away.
    m_remoteListener = Service::AddRemoteUpdatedListener([this] { onCommandCenterUpdate(); });
    // Called once by hand to log the state at start, whether or not an update ever arrives.
    onCommandCenterUpdate();
    InitABTest();
    Inited = true;
}

void GAWrapper::OnDestroy() {
    // A duplicate never registered a listener, and it must not reset the state of the instance
    // that is still running.
    if (Instance != this) return;
    Service::RemoveRemoteUpdatedListener(m_remoteListener);
    Instance = nullptr;
    Inited = false;
}

// The group is stored for the installation, so the dimension is the same on every start: 0 is
// "level-a", anything else "level-b".
void GAWrapper::InitABTest() {
    ABTest.Init("ABTest");
    Service::SetCustomDimension01(ABTest.Value() != 0 ? "level-b" : "level-a");
}

// Only logs; the getters ask the service again on each call, so there is no cached value to
// refresh.
void GAWrapper::onCommandCenterUpdate() {
    engine::Log::Info("onCommandCenterUpdate");
    if (!Service::IsRemoteReady()) engine::Log::Info("IsCommandCenterReady false");
}

void GAWrapper::OnApplicationPause(bool paused) {
    // An empty placement means that no reward timer is running. Otherwise the timer is halted
    // while the app is paused.
    if (currentRewardedVideoPlacement.empty()) return;
    if (paused)
        Service::PauseTimer(currentRewardedVideoPlacement);
    else
        Service::ResumeTimer(currentRewardedVideoPlacement);
}

// ---------------------------------------------------------------------------------------------
// Remote values.

int GAWrapper::GetRemoteInt(const std::string& key, int defaultValue) {
    if (!Service::IsRemoteReady()) return defaultValue;
    int v = 0;
    // The default travels as text and is also the answer when the text is no integer. For a
    // default of 15, "20" gives 20 and "abc" gives 15.
    return ParseInt(Service::GetRemoteString(key, N(defaultValue)), v) ? v : defaultValue;
}

// Remembers each value it reads in the preferences, under a prefixed key, and answers from there
// while the remote values are not ready or do not parse. If the service once gave "0" for a
// setting whose default is true, the next start answers false from the first call on. The default
// decides only when nothing has been stored.
bool GAWrapper::GetRemoteBool(const std::string& key, bool defaultValue) {
    const std::string stored = RemoteBoolPrefix + key;
    int v = 0;
    if (Service::IsRemoteReady() && ParseInt(Service::GetRemoteString(key, defaultValue ? "1" : "0"), v)) {
        engine::Prefs::Get().SetInt(stored, v);
        return v != 0;
    }
    return engine::Prefs::Get().GetInt(stored, defaultValue ? 1 : 0) != 0;
}

std::string GAWrapper::GetRemoteString(const std::string& key, const std::string& defaultValue) {
    if (!Service::IsRemoteReady()) return defaultValue;
    return Service::GetRemoteString(key, defaultValue);
}

// Ads are on unless the remote value is 0; any other integer keeps them on.
bool GAWrapper::ShowAd() {
    return GetRemoteInt("show_ad", 1) != 0;
}
int GAWrapper::InterstitialRuler() {
    return GetRemoteInt("in_ruler", 0);
}
// Level 3 and, below, an interval of 15 apply until remote values say otherwise.
int GAWrapper::InterstitialStartLevel() {
    return GetRemoteInt("in_startlv", 3);
}
int GAWrapper::InterstitialInterval() {
    return GetRemoteInt("in_interval", 15);
}
int GAWrapper::InterstitialLevel() {
    return GetRemoteInt("in_played", 1);
}
int GAWrapper::InterstitialOrderRuler() {
    return GetRemoteInt("in_order", 0);
}
int GAWrapper::revive_ruler() {
    return GetRemoteInt("revive_ruler", 0);
}
// Only exactly 1 turns the banner on, unlike ShowAd, where any value but 0 does; the default is
// off.
bool GAWrapper::IsShowUIBanner() {
    return GetRemoteInt("banner", 0) == 1;
}

// ---------------------------------------------------------------------------------------------
// Timers.

void GAWrapper::StartRewardTimer(const std::string& adid) {
    // Remembered so that OnApplicationPause knows which timer to halt. There is room for one
    // placement, so a new start replaces the earlier one.
    currentRewardedVideoPlacement = adid;
    Service::StartTimer(adid);
}

// Returns the service's elapsed time and clears the placement, after which pausing the app touches
// no timer.
int64_t GAWrapper::StopRewardTimer(const std::string& adid) {
    int64_t elapsed = Service::StopTimer(adid);
    currentRewardedVideoPlacement.clear();
    return elapsed;
}

// ---------------------------------------------------------------------------------------------
// Design events.

void GAWrapper::DE_Enter() {
    Design("homepage:enter");
}
void GAWrapper::DE_Sound() {
    Design("homepage:set:sound");
}
void GAWrapper::DE_Vibrate() {
    Design("homepage:set:vibrate");
}
void GAWrapper::DE_Shop() {
    Design("homepage:shop");
}
void GAWrapper::DE_ShopRandom() {
    Design("homepage:shop:random");
}
// Skin 7 is sent as "homepage:shop:skin_7", so each skin is counted under its own name.
void GAWrapper::DE_ShopSelect(int id) {
    Design("homepage:shop:skin_" + N(id));
}
void GAWrapper::DE_PushEnter() {
    Design("push:enter");
}
// Level 12 with 3 deaths gives "homePage:gamePage:repeat:repeat_12:3".
void GAWrapper::HomePageGamePageLevelRepeatDead(int level, int dead) {
    Design("homePage:gamePage:repeat:repeat_" + N(level) + ":" + N(dead));
}
// This text differs from DE_Enter's in case and spacing, so the two are separate events. Keep the
// strings as they are, since a changed name would no longer add to the earlier counts.
void GAWrapper::OnUserEnterMainPageClickButtonDesignEvent() {
    Design("homePage: enter");
}
// The data is appended unchanged, so a colon inside it adds another level to the event name.
void GAWrapper::DE_Tenjin(const std::string& data) {
    Design("tenjin:" + data);
}
void GAWrapper::DE_Tenjin_Deeplink(const std::string& data) {
    Design("tenjin:deeplink:" + data);
}
void GAWrapper::DE_Tenjin_Connect() {
    Design("tenjin:connect");
}
void GAWrapper::DE_Tenjin_Connect_Old() {
    Design("tenjin:connect_old");
}
void GAWrapper::DE_Tenjin_On_MainPage() {
    Design("tenjin:mainpage");
}
// Sends a name built by the caller, such as the "ads:config:" events of FirebaseWrapper.
void GAWrapper::DesignEvent(const std::string& event) {
    Design(event);
}

// The two "Ad:" events carry no advertiser and are separate from the "inter:" events below, which
// follow request, filling, show and click.
void GAWrapper::Ad_Interstitial_Trigger() {
    Design("Ad:inter_click");
}
void GAWrapper::Ad_Interstitial_Show_Succ() {
    Design("Ad:inter_show");
}
void GAWrapper::Ad_Banner_Req_Times() {
    Design("banner:request");
}
void GAWrapper::Ad_Banner_Loaded_Times(const std::string& advertiser) {
    Design("banner:filling:" + advertiser);
}
void GAWrapper::Ad_Banner_Show_Times(const std::string& advertiser) {
    Design("banner:show:" + advertiser);
}
void GAWrapper::Ad_Banner_Click_Times(const std::string& advertiser) {
    Design("banner:click:" + advertiser);
}
void GAWrapper::Ad_Inter_Req_Times() {
    Design("inter:request");
}
void GAWrapper::Ad_Inter_Loaded_Times(const std::string& advertiser) {
    Design("inter:filling:" + advertiser);
}
void GAWrapper::Ad_Inter_Show_Times(const std::string& advertiser) {
    Design("inter:show:" + advertiser);
}
// The level comes before the advertiser, so level 12 gives "inter:show:12:" and then the name, a
// different event from that of the overload without a level.
void GAWrapper::Ad_Inter_Show_Times(const std::string& advertiser, int level) {
    Design("inter:show:" + N(level) + ":" + advertiser);
}
void GAWrapper::Ad_Inter_Click_Times(const std::string& advertiser) {
    Design("inter:click:" + advertiser);
}
void GAWrapper::Ad_Reward_Req_Times() {
    Design("reward:request");
}
void GAWrapper::Ad_Reward_Loaded_Times(const std::string& advertiser) {
    Design("reward:filling:" + advertiser);
}
void GAWrapper::Ad_Reward_Show_Times(const std::string& advertiser) {
    Design("reward:show:" + advertiser);
}
void GAWrapper::Ad_Reward_Click_Times(const std::string& advertiser) {
    Design("reward:click:" + advertiser);
}

// ---------------------------------------------------------------------------------------------
// Progression events.

void GAWrapper::OnProgressionStart(int levelNumber) {
    Progression(Status::Start, "game", "level", N(levelNumber));
}
// "times" and "people" events differ only in the second part. Nothing here filters out repeats, so
// counting each player once is up to the caller of the "people" methods.
void GAWrapper::PE_StartGameTimes(int level) {
    Progression(Status::Start, "game", "times", N(level));
}
// The mini-game's name takes the place of "level" or "times", giving each mini-game its own
// branch.
void GAWrapper::PE_StartMiniGameTimes(int level, const std::string& minigame) {
    Progression(Status::Start, "game", minigame, N(level));
}
void GAWrapper::PE_StartGamePeople(int level) {
    Progression(Status::Start, "game", "people", N(level));
}
void GAWrapper::OnProgressionComplete(int levelNumber) {
    Progression(Status::Complete, "game", "level", N(levelNumber));
}
void GAWrapper::PE_CompleteGamePeople(int level) {
    Progression(Status::Complete, "game", "people", N(level));
}
// The service's fail-with-score call; no level of this game keeps a score, so it is always 0.
void GAWrapper::OnProgressionFailScore(int levelNumber) {
    ProgressionScore(Status::Fail, "game", "level", N(levelNumber), 0);
}
void GAWrapper::PE_FailGameTimes(int level) {
    Progression(Status::Fail, "game", "times", N(level));
}
void GAWrapper::PE_FailGamePeople(int level) {
    Progression(Status::Fail, "game", "people", N(level));
}
// The count comes before the level: level 5 with 2 clicks is sent as "continuePage2", "2", "5".
void GAWrapper::PE_ResetClickCount(int level, int count) {
    Progression(Status::Complete, "continuePage2", N(count), N(level));
}
void GAWrapper::PE_ResetClick(int level) {
    Progression(Status::Complete, "continuePage", "replay", N(level));
}
void GAWrapper::PE_CompleteReplaypageTimes(int level) {
    Progression(Status::Complete, "replaypage", "times", N(level));
}
// Shares "resultPage" with PE_DoubleCoinClick; the second part tells the buttons apart.
void GAWrapper::OnProgressionClickNextLevel(int levelNumber) {
    Progression(Status::Complete, "resultPage", "next level", N(levelNumber));
    engine::Log::Info("next level:{}", levelNumber);
}
void GAWrapper::PE_HeartHitTimes(int level) {
    Progression(Status::Complete, "hitheart", "times", N(level));
}
void GAWrapper::PE_UndoClick(int level) {
    Progression(Status::Complete, "continuePage3", "Undo", N(level));
}
// The cause becomes the second part, "time" for a timeout and "bomb" otherwise, next to
// PE_UndoClick's "Undo" on the same page name.
void GAWrapper::PE_ChallengeFail(int level, bool isTimeout) {
    Progression(Status::Fail, "continuePage3", isTimeout ? "time" : "bomb", N(level));
}

// The fail screen events use the Fail status even for choices such as retry or skip, which groups
// them under the failed level.
void GAWrapper::PE_ShowReviveScreen_Times(int level) {
    Progression(Status::Fail, "show_revive_screen", "times", N(level));
}
void GAWrapper::PE_ShowReviveScreen_People(int level) {
    Progression(Status::Fail, "show_revive_screen", "people", N(level));
}
void GAWrapper::PE_FailScreen_Retry(int level) {
    Progression(Status::Fail, "click_retry", "times", N(level));
}
void GAWrapper::PE_FailScreen_Restart(int level) {
    Progression(Status::Fail, "restart", "times", N(level));
}
void GAWrapper::PE_FailScreen_Skip(int level) {
    Progression(Status::Fail, "ad_skip", "times", N(level));
}
// In the methods with a bool, true names the offer that was taken and false sends "no", so both
// answers are counted under one page.
void GAWrapper::PE_VideoReviveClick(bool b, int level) {
    Progression(Status::Fail, "Continue_get", b ? "video" : "no", N(level));
}
// The level travels as the score, so the name parts are the same for every level. The skip, car
// skin and gold methods below do likewise.
void GAWrapper::PE_VideoRevive(int level) {
    ProgressionScore(Status::Fail, "revival_get", "rewardVideo", "people", level);
}
void GAWrapper::PE_FailPageInterstitialOnClickRestart(int level) {
    Progression(Status::Fail, "ReplayPage2", "replay", N(level));
}
void GAWrapper::PE_SuccessPageInterstitialOnClickNext(int level) {
    Progression(Status::Complete, "ReplayPage", "carry", N(level));
}
void GAWrapper::PE_SkipClick(int level) {
    ProgressionScore(Status::Complete, "skip_get", "rewardVideo", "people", level);
}
void GAWrapper::PE_CarSkinClick(int level) {
    ProgressionScore(Status::Complete, "carskin_get", "rewardVideo", "people", level);
}
void GAWrapper::PE_GoldClick(int level) {
    ProgressionScore(Status::Complete, "mcoin_get", "rewardVideo", "people", level);
}
// PE_ResetClick uses "continuePage" too, but with the Complete status, so the status keeps the two
// apart.
void GAWrapper::PE_CoinReviveClick(bool b, int level) {
    Progression(Status::Fail, "continuePage", b ? "gold" : "no", N(level));
}
void GAWrapper::PE_CoinReive(int level) {
    Progression(Status::Fail, "continuePage", "life_get", N(level));
}
void GAWrapper::PE_ReviveTimeClick(bool b, int level) {
    Progression(Status::Fail, "timePage", b ? "timevideo" : "no", N(level));
}
void GAWrapper::PE_ReviveTime(int level) {
    Progression(Status::Fail, "timevideo_Page", "time_video", N(level));
}
// Shares "skip_get" with PE_SkipClick, but has "videoAd" as second part and the level in the name
// instead of in the score.
void GAWrapper::PE_Skip(int level) {
    Progression(Status::Complete, "skip_get", "videoAd", N(level));
}
void GAWrapper::PE_SkinRewardClick(bool b, int level) {
    Progression(Status::Complete, "Skin_get", b ? "use" : "no", N(level));
}
// Has only two parts, so the level stands directly below the page name.
void GAWrapper::PE_SKinRewardGet(int level) {
    Progression(Status::Complete, "SkinGet_page", N(level));
}
void GAWrapper::PE_DoubleCoinClick(bool b, int level) {
    Progression(Status::Complete, "resultPage", b ? "rewardVideo" : "no", N(level));
}
void GAWrapper::PE_DoubleCoinGet(int level) {
    Progression(Status::Complete, "rewardVideo_page", N(level));
}
void GAWrapper::PE_TreasureClick(bool b, int level) {
    Progression(Status::Complete, "treasurePage", b ? "video" : "no", N(level));
}
void GAWrapper::PE_TreasureGet(int level) {
    Progression(Status::Complete, "treasureGet_page", N(level));
}

// Shop events use the Start status, which keeps them apart from level results.
void GAWrapper::PE_ClickShop(int level) {
    Progression(Status::Start, "shop_click", N(level));
}
void GAWrapper::PE_ShopGetCar(int carId) {
    Progression(Status::Start, "shop_car", "car_" + N(carId));
}
void GAWrapper::PE_ShopGetControl(int controlId) {
    Progression(Status::Start, "shop_steer", "steer_" + N(controlId));
}
// Both ids are joined into one part: car 2 with colour 5 gives "color_2_5".
void GAWrapper::PE_ShopGetColor(int carId, int colorId) {
    Progression(Status::Start, "shop_color", "color_" + N(carId) + "_" + N(colorId));
}
// The five guide events have fixed names without a level; as with the other "people" events,
// repeats are not filtered here.
void GAWrapper::Guide1_Straight() {
    Progression(Status::Complete, "guide1_straight", "people");
}
void GAWrapper::Guide2_Right() {
    Progression(Status::Complete, "guide2_right", "people");
}
void GAWrapper::Guide3_Left() {
    Progression(Status::Complete, "guide3_left", "people");
}
void GAWrapper::Guide4_Shift() {
    Progression(Status::Complete, "guide4_shift", "people");
}
void GAWrapper::Guide5_Revers() {
    Progression(Status::Complete, "guide5_revers", "people");
}

// ---------------------------------------------------------------------------------------------
// Resource events.

void GAWrapper::RE_ShopGoldBuySteerWheel(int steerId, int coin) {
    Resource(Flow::Sink, "gold", coin, "steer_get", "steer_" + N(steerId));
}
// A watched video is booked as one unit of the currency "videoAd", so items paid for by video
// appear beside those bought with gold.
void GAWrapper::RE_ShopVideoGotSteerWheel(int steerId) {
    Resource(Flow::Sink, "videoAd", 1, "steer_get", "steer_" + N(steerId));
}
void GAWrapper::RE_ShopVideoGotCar(int carId) {
    Resource(Flow::Sink, "videoAd", 1, "car_get", "car_" + N(carId));
}
void GAWrapper::RE_ShopVideoGotColor(int carId, int colorId) {
    Resource(Flow::Sink, "videoAd", 1, "color_get", "color_" + N(carId) + "_" + N(colorId));
}
// A Source records what was gained, and here the last part names how it was paid for.
// RE_CoinRevive books the same life with "gold", and its type is the lower case "continue".
void GAWrapper::RE_VideRevive() {
    Resource(Flow::Source, "life", 1, "Continue", "videoAd");
}
void GAWrapper::RE_VideoSkin() {
    Resource(Flow::Source, "skin", 1, "Skin_get", "videoAd");
}
void GAWrapper::RE_TimeRevive() {
    Resource(Flow::Source, "time", 5, "continue", "videoAd");
}
void GAWrapper::RE_ShopBuySkin(int skinid, int cost) {
    Resource(Flow::Sink, "gold", cost, "skin", "skin_" + N(skinid));
}
void GAWrapper::RE_VideoDoubleCoin() {
    Resource(Flow::Source, "chance", 1, "bonus_coins", "videoAd");
}
// One call books both keys, as an amount of 2.
void GAWrapper::RE_VideoTwoKey() {
    Resource(Flow::Source, "key", 2, "key_get", "videoAd");
}
// Told apart from RE_VideoSkin by the case of the type and by the id, so both spellings matter to
// the statistics.
void GAWrapper::RE_ShopVideoSkin() {
    Resource(Flow::Source, "skin", 1, "skin_get", "ramdom_video");
}
void GAWrapper::RE_CoinRevive() {
    Resource(Flow::Source, "life", 1, "continue", "gold");
}
void GAWrapper::RE_VideoSkip() {
    Resource(Flow::Source, "skip", 1, "skip_get", "videoAd");
}

// The empty body registers the component without fields, so it has none to fill in from a scene.
ENGINE_REGISTER_TYPE(GAWrapper, engine::Component, "GAWrapper") {}
