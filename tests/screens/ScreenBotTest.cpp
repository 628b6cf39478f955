// The autoplay bot's answers to the revive screen: decline once the button shows, or, accepting
// videos, ask for the retry once and otherwise let the count-down decide.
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

TEST_F(ScreenBotTest, AcceptingVideosItAsksOnceAndWaitsOutTheCountdownWhenNoneFills) {
    SetAds(/*rewardedFill=*/0);
    StartGame(2);
    ScreenBot bot(BotSettings{0.9f, /*watchAds=*/true, 1});
    GamePlay::Instance->GameFail();
    Answer(bot, 6);
    EXPECT_EQ(CountProgressions("Fail click_retry times 2"), 1);
    EXPECT_EQ(Profile().LevelNum(), 2) << "it does not decline";
    Answer(bot, 4);
    EXPECT_EQ(Profile().LevelNum(), 3) << "the count-down closed the screen";
}

}  // namespace
