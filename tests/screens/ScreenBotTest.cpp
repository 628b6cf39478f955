// The autoplay bot's answers to the revive screen: decline once the button shows, or, accepting
// videos, ask for the retry once and decline when it does not pay out; a tap that did not take is
// made again.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "screens/ReviveScreen.h"

namespace {

class ScreenBotTest : public ScreensFixture {
  protected:
    // Lets the bot answer every frame for seconds of game time.
    void Answer(ScreenBot& bot, double seconds) {
        double end = engine->GetClock().time + seconds;
        while (engine->GetClock().time < end) {
            Step();
            bot.Tick(*engine);
        }
    }
};

TEST_F(ScreenBotTest, DeclinesAsSoonAsTheDeclineButtonShows) {
    SetAds();
    StartGame(2);
    ScreenBot bot(BotSettings{});
    GamePlay::Instance->GameFail();
    Answer(bot, 4);
    EXPECT_EQ(Profile().LevelNum(), 3) << "well before the 8 s count-down ends";
    EXPECT_EQ(CountProgressions("Fail click_retry times 2"), 0);
}

TEST_F(ScreenBotTest, AcceptingVideosItAsksOnceAndDeclinesWhenTheVideoDoesNotPayOut) {
    SetAds(/*rewardedFill=*/0);
    StartGame(2);
    ScreenBot bot(BotSettings{0.9f, /*watchAds=*/true, 1});
    GamePlay::Instance->GameFail();
    Answer(bot, 3);
    EXPECT_EQ(CountProgressions("Fail click_retry times 2"), 1);
    Answer(bot, 3);
    EXPECT_EQ(Profile().LevelNum(), 3) << "declined before the 8 s count-down ends";
    EXPECT_EQ(CountProgressions("Fail click_retry times 2"), 1) << "one video per screen";
}

TEST_F(ScreenBotTest, ARetryTapThatDoesNotTakeIsMadeAgain) {
    // A raycast target over the whole screen swallows the first taps, as a screen over the level
    // would; once it is gone the tap reaches the retry button.
    SetAds();
    StartGame(2);
    ScreenBot bot(BotSettings{0.9f, /*watchAds=*/true, 1});
    GamePlay::Instance->GameFail();
    engine::GameObject* cover = Cover();
    Answer(bot, 2.2);
    EXPECT_EQ(CountProgressions("Fail click_retry times 2"), 0);
    engine->Destroy(cover);
    Answer(bot, 1.5);
    EXPECT_EQ(CountProgressions("Fail click_retry times 2"), 1);
}

}  // namespace
