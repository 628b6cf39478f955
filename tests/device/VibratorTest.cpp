// Haptics: the player's switch, the light vibration's cool-down and the calls that bypass it.
#include <gtest/gtest.h>

#include "device/Vibrator.h"
#include "device/VibratorAndroid.h"
#include "foundation/User.h"
#include "platform/ServiceTestFixture.h"

namespace {

class VibratorTest : public ServiceTestFixture {
  protected:
    // The switch is set after the user data is initialised and before the scene loads, so
    // VibratorAndroid starts with the value the test asks for.
    void Start(bool enabled) {
        GGame::Game::User().Init();
        GGame::Game::User().VibratorEnable.Value(enabled);
        WriteContent(
            "Scenes/Main",
            R"({"objects": [{"name": "VibratorAndroid", "components": [{"type": "VibratorAndroid"}]}]})");
        engine->LoadSceneNow("Main");
        Step();
    }
    // Counts the pattern requests sent through the bridge. Plain device vibrations are counted
    // apart, by DeviceVibrator::Count().
    static size_t Bridge() { return platform::Test2Quenta::Requests().size(); }
};

TEST_F(VibratorTest, WithTheSwitchOffNoCallReachesTheBridge) {
    Start(false);
    Vibrator::VibratorMedium();
    Vibrator::VibratorDraw();
    Vibrator::Vibrate();
    EXPECT_EQ(Bridge(), 0u);
    EXPECT_EQ(platform::DeviceVibrator::Count(), 0);
    Vibrator::PlatformVibrate();  // the failure buzz ignores the switch
    EXPECT_EQ(platform::DeviceVibrator::Count(), 1);
}

// The gap is the time in seconds between the medium and the light vibration. The expected count
// includes the medium one, so 1 means that the light one was dropped.
struct CoolDownCase {
    double gap;
    size_t vibrations;
};

// TEST_P needs a fixture with a parameter; deriving from VibratorTest keeps Start and Bridge
// available.
class VibratorCoolDown : public VibratorTest, public ::testing::WithParamInterface<CoolDownCase> {};

TEST_P(VibratorCoolDown, LightVibrationsDuringTheCoolDownAreDropped) {
    Start(true);
    Vibrator::VibratorMedium();
    StepSeconds(GetParam().gap);
    Vibrator::VibratorLight();
    EXPECT_EQ(Bridge(), GetParam().vibrations);
    // The medium vibration came first, so its request is at index 0 in both cases.
    auto& first = platform::Test2Quenta::Requests().at(0);
    EXPECT_EQ(first.pattern, (std::array<int64_t, 2>{15, 30}));
    EXPECT_EQ(first.repeat, -1);
    EXPECT_EQ(first.objectName, "VibratorAndroid");
}

// The two gaps lie on either side of the cool-down: 0.1 s is still inside it, 0.2 s is past it.
INSTANTIATE_TEST_SUITE_P(Gaps, VibratorCoolDown,
                         ::testing::Values(CoolDownCase{0.1, 1}, CoolDownCase{0.2, 2}));

// No frame is stepped in this test, so every call after the medium vibration falls within its
// cool-down. Both draw vibrations still get through: 1 + 2 = 3 requests.
TEST_F(VibratorTest, TheDrawVibrationHasNoCoolDown) {
    Start(true);
    Vibrator::VibratorMedium();
    Vibrator::VibratorDraw();
    Vibrator::VibratorDraw();
    ASSERT_EQ(Bridge(), 3u);
    EXPECT_EQ(platform::Test2Quenta::Requests()[2].pattern, (std::array<int64_t, 2>{5, 25}));
    // The heavy vibration is dropped in the cool-down. Vibrate is not, but it goes to the device
    // directly, so the bridge stays at 3 and the device count becomes 1.
    Vibrator::VibratorHeavy();
    Vibrator::Vibrate();
    EXPECT_EQ(Bridge(), 3u);
    EXPECT_EQ(platform::DeviceVibrator::Count(), 1);
}

}  // namespace
