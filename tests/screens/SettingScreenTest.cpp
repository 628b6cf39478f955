// The settings screen's switches: the sound toggle between the listener volumes 0 and 1 (and a
// volume set elsewhere, which it leaves to the stored switch), the vibration toggle, and closing.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "screens/SettingScreen.h"

namespace {

// One row is one press of the switch. The stored switch and the listener volume are separate
// fields so that a row can make them disagree at the moment of the press.
struct SoundCase {
    const char* name;
    bool stored;         // the stored switch when the screen opens
    float volumeBefore;  // the listener volume when the switch is pressed
    bool storedAfter;
    float volumeAfter;
};

class SoundSwitchTest : public ScreensFixture, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundSwitchTest, TogglesOnlyBetweenTheTwoVolumesItKnows) {
    const SoundCase& c = GetParam();
    SetAds();
    StartGame();
    // This has to be stored before the screen is shown, because opening sets the listener volume
    // from it.
    Profile().SoundEnable.Value(c.stored);
    Screens().ShowSettingScreen();
    Step();
    SettingScreen* screen = Live<SettingScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(engine::AudioListener::Volume(), c.stored ? 1.f : 0.f) << "opening applies the stored switch";
    // The volume is overwritten only after opening, since opening has just set it to 0 or 1 and
    // would wipe out an earlier value.
    engine::AudioListener::SetVolume(c.volumeBefore);

    // In HalfVolumeKeepsOn, opening sets the volume to 1, the test moves it to 0.5, and the press
    // leaves the switch stored as on and brings the volume back to 1.
    ASSERT_TRUE(Tap(screen->GetGameObject(), "OnClickSoundButton"));
    EXPECT_EQ(Profile().SoundEnable.Value(), c.storedAfter);
    EXPECT_EQ(engine::AudioListener::Volume(), c.volumeAfter);
    EXPECT_EQ(screen->SoundImage->GetSpriteName(), c.storedAfter ? "SwitchOn" : "SwitchOff");
    EXPECT_TRUE(screen->SoundAnim->GetCurrentStateInfo().IsName(c.storedAfter ? "On" : "Off"));
    // One event is expected for each press, also in the two half-volume rows where the stored
    // switch does not change.
    EXPECT_EQ(DesignEventsCount("homepage:set:sound"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundSwitchTest,
                         ::testing::Values(SoundCase{"OnToOff", true, 1, false, 0},
                                           SoundCase{"OffToOn", false, 0, true, 1},
                                           SoundCase{"HalfVolumeKeepsOn", true, 0.5f, true, 1},
                                           SoundCase{"HalfVolumeKeepsOff", false, 0.5f, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class SettingScreenTest : public ScreensFixture {};

TEST_F(SettingScreenTest, VibrationTogglesAndClosingLetsTimeRunAgain) {
    SetAds();
    StartGame();
    Profile().VibratorEnable.Value(true);
    Screens().ShowSettingScreen();
    Step();
    SettingScreen* screen = Live<SettingScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->VibratorAnim->GetCurrentStateInfo().IsName("On"));

    ASSERT_TRUE(Tap(screen->GetGameObject(), "OnClickVibratorButton"));
    EXPECT_FALSE(Profile().VibratorEnable.Value());
    EXPECT_EQ(screen->VibratorImage->GetSpriteName(), "SwitchOff");
    EXPECT_EQ(DesignEventsCount("homepage:set:vibrate"), 1);

    // Time is stopped by hand here, so the final check proves that closing sets the scale to 1 and
    // did not just find it there.
    engine::Time::SetTimeScale(0);
    ASSERT_TRUE(Tap(screen->GetGameObject(), "OnClickClose"));
    // Live passes over destroyed components, so null means that no live settings screen is left
    // below the roots it searches.
    EXPECT_EQ(Live<SettingScreen>(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
}

}  // namespace
