// The pause screen: the device's back action opens it and holds game time; a tap anywhere closes it.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/core/Time.h"
#include "screens/PausedScreen.h"

namespace {

class PausedScreenTest : public ScreensFixture {};

TEST_F(PausedScreenTest, BackOpensItOnceAndATapAnywhereLetsTimeRunAgain) {
    SetAds();
    StartGame();
    engine::Input::Back();
    Step(2);
    engine::Input::Back();  // a second back while it is up opens no second one
    Step(2);
    ASSERT_NE(PausedScreen::Instance(), nullptr);
    EXPECT_EQ(Screens().Popup->GetTransform().ChildCount(), 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    double held = engine->GetClock().time;
    Step(30);
    EXPECT_EQ(engine->GetClock().time, held);

    engine::Input::Press(3, {100, 1500});
    engine::Input::Release(3, {100, 1500});
    Step(3);
    EXPECT_EQ(PausedScreen::Instance(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
}

}  // namespace
