// The bots' kit: a finger's taps, holds, drags and swipes reach the input as a device's touches do
// (seen by the pointer model and the finger-up broadcast); a scene object is tapped where the camera
// shows it; reaction delays stay in their range and lapses come more often at a lower skill; an
// action whose effect does not come is tried again and then given up.
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "gameflow/BotCheck.h"
#include "gameflow/BotFinger.h"
#include "gameflow/BotReaction.h"

namespace {

// Plays the part of a bot's frame loop around a BotFinger and records what the input side sees:
// finger-up events, the touch position after each step, and whether there was a touch at all.
class BotFingerTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_listener =
            engine::Input::AddFingerUpListener([this](const engine::Finger& f) { ups.push_back(f); });
    }
    void TearDown() override {
        // The listener captures this fixture, so it is removed before the base tears the engine
        // down and the fixture goes away.
        engine::Input::RemoveFingerUpListener(m_listener);
        EngineFixture::TearDown();
    }
    double Now() const { return engine->GetClock().unscaledTime; }
    // Steps, ticking the finger each frame as a bot does, and notes whether it was seen down.
    void Run(BotFinger& finger, double seconds) {
        // The finger is ticked before the step so that its touch is part of that frame's input,
        // and the touch is read after it. Several calls in one test go on from each other, as
        // positions, ups and down are never cleared.
        double end = Now() + seconds;
        while (Now() < end) {
            finger.Tick(Now());
            Step();
            if (engine::Input::TouchCount() > 0) {
                down = true;
                positions.push_back(engine::Input::GetTouch(0).position);
            }
        }
    }
    std::vector<engine::Finger> ups;
    std::vector<engine::Vector2> positions;
    bool down = false;
    int m_listener = 0;
};

// The 0.1 s is about six frames, more than a tap needs. A single finger-up shows that it is not
// repeated in the frames left over.
TEST_F(BotFingerTest, ATapIsDownForAFrameAndUpWhereItWent) {
    BotFinger finger(5);
    finger.Tap({100, 200});
    Run(finger, 0.1);
    EXPECT_TRUE(down);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].ScreenPosition, engine::Vector2(100, 200));
    EXPECT_FALSE(finger.IsDown());
}

TEST_F(BotFingerTest, AHoldLastsItsTimeThenLifts) {
    BotFinger finger(5);
    // The current time is passed in because the hold is measured from it; a later Run goes on
    // counting from the same start.
    finger.Hold({50, 60}, 0.5, Now());
    Run(finger, 0.4);
    EXPECT_TRUE(ups.empty());
    EXPECT_TRUE(finger.IsDown());
    Run(finger, 0.2);
    ASSERT_EQ(ups.size(), 1u);
    // The age may be off by about three frames, since pressing and lifting can happen only on a
    // frame.
    EXPECT_NEAR(ups[0].Age, 0.5, 0.05);
    EXPECT_FALSE(finger.Busy());
}

TEST_F(BotFingerTest, ADragFollowsItsPathAtAnEvenSpeedAndLiftsAtTheEnd) {
    BotFinger finger(5);
    // An L: 300 px right, then 300 px up, in 1 s.
    finger.Drag({{100, 100}, {400, 100}, {400, 400}}, 1.0, Now());
    Run(finger, 0.5);
    ASSERT_FALSE(positions.empty());
    EXPECT_NEAR(positions.back().x, 400, 15) << "half-way along its length is the corner";
    EXPECT_NEAR(positions.back().y, 100, 15);
    // Brings the total to 1.1 s, a little past the drag's end, so that the lift has been seen.
    Run(finger, 0.6);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].StartScreenPosition, engine::Vector2(100, 100));
    EXPECT_EQ(ups[0].ScreenPosition, engine::Vector2(400, 400));
}

TEST_F(BotFingerTest, ASwipeIsAQuickDragFromOnePointToAnother) {
    BotFinger finger(5);
    // Start and end share the same y, so the whole movement is -600 px in x. The finger must be
    // busy at once, before its first tick.
    finger.Swipe({800, 500}, {200, 500}, Now());
    EXPECT_TRUE(finger.Busy());
    Run(finger, 0.3);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].ScreenPosition - ups[0].StartScreenPosition, engine::Vector2(-600, 0));
    EXPECT_LT(ups[0].Age, 0.25f);
}

TEST_F(BotFingerTest, AnObjectIsTappedWhereTheCameraShowsItAndNotWhenItIsOutOfView) {
    engine::GameObject* camGo = engine->CreateGameObject("Camera");
    auto* camera = camGo->AddComponent<engine::Camera>();
    engine::GameObject* ahead = engine->CreateGameObject("Ahead");
    ahead->GetTransform().SetPosition({0, 0, 10});
    engine::GameObject* behind = engine->CreateGameObject("Behind");
    behind->GetTransform().SetPosition({0, 0, -10});
    engine::GameObject* aside = engine->CreateGameObject("Aside");
    aside->GetTransform().SetPosition({100, 0, 10});
    BotFinger finger(5);
    // Both refusals must leave the finger idle: the single finger-up counted at the end belongs to
    // the object ahead. A point behind the camera needs its own check, as projecting it could
    // still give a place on the screen.
    EXPECT_FALSE(finger.TapObject(behind->GetTransform(), *camera));
    EXPECT_FALSE(finger.TapObject(aside->GetTransform(), *camera));
    ASSERT_TRUE(finger.TapObject(ahead->GetTransform(), *camera));
    Run(finger, 0.1);
    ASSERT_EQ(ups.size(), 1u);
    // The object lies straight along the camera's view, so its place is the middle of the screen,
    // within a pixel.
    EXPECT_NEAR(ups[0].ScreenPosition.x, engine::Screen::Width() * 0.5f, 1);
    EXPECT_NEAR(ups[0].ScreenPosition.y, engine::Screen::Height() * 0.5f, 1);
}

TEST(BotReactionTest, DelaysStayInTheirRangeAndLapsesComeMoreOftenAtLowerSkill) {
    // Runs 2000 delays of both kinds at one skill and returns how many lapsed. The fixed seed
    // makes each run repeat exactly.
    auto lapses = [](float skill) {
        engine::RandomGenerator random(3);
        BotReaction reaction(random, skill);
        const ReactionTimes& t = reaction.Times();
        int n = 0;
        for (int i = 0; i < 2000; ++i) {
            float quick = reaction.Delay(false);
            EXPECT_GE(quick, t.MinReaction);
            EXPECT_LE(quick, t.MaxReaction);
            float d = reaction.Delay(true);
            EXPECT_GE(d, t.MinReaction);
            EXPECT_LE(d, t.MaxReaction + t.MaxLapse);
            // A delay without a lapse never passes MaxReaction, so a longer one can come only from
            // a lapse. The comparison adds 1 or 0.
            n += d > t.MaxReaction;
        }
        return n;
    };
    EXPECT_EQ(lapses(1), 0);
    int careless = lapses(0.5f), careful = lapses(0.9f);
    // The chance of a lapse is 1 minus the skill: 0.5 of 2000 is about 1000, and 0.1 of 2000 about
    // 200. At skill 1 there must be none at all, not just few.
    EXPECT_NEAR(careless, 1000, 120);
    EXPECT_NEAR(careful, 200, 60);
}

TEST(BotReactionTest, APlanIsDueOnceAtItsTimeAndANewPlanReplacesIt) {
    engine::RandomGenerator random(1);
    BotReaction reaction(random, 1);
    reaction.PlanAt(1, 2.0);
    EXPECT_FALSE(reaction.Due(1.9));
    reaction.PlanAt(2, 2.5);
    // The first plan's time of 2.0 has passed by now, so an answer here would mean that the
    // replaced plan was still alive.
    EXPECT_FALSE(reaction.Due(2.2));
    // Due gives back the number of the plan and uses it up, so a bot has to act on the answer it
    // gets.
    EXPECT_EQ(reaction.Due(2.5), 2);
    EXPECT_FALSE(reaction.Due(3.0)) << "done once";
    reaction.Plan(7, 10.0);
    EXPECT_TRUE(reaction.Planned());
    reaction.Cancel();
    EXPECT_FALSE(reaction.Due(20.0));
}

TEST(BotCheckTest, AnActionWithoutEffectIsOverdueAfterThePatienceAndGivenUpAfterItsTries) {
    // A patience of 1 s and two tries. The limit itself counts as overdue: false at 0.9, true at
    // exactly 1.0.
    BotCheck check(1.0, 2);
    check.Acted(0);
    EXPECT_FALSE(check.Overdue(0.9));
    EXPECT_TRUE(check.Overdue(1.0));
    EXPECT_FALSE(check.GaveUp());
    // The second try uses up the allowance, and GaveUp turns true as soon as it is made, without
    // waiting for the patience to run out again.
    check.Acted(1.0);
    EXPECT_TRUE(check.GaveUp());
    check.Worked();
    EXPECT_FALSE(check.Watching());
    EXPECT_FALSE(check.Overdue(5));
    EXPECT_FALSE(check.GaveUp()) << "an effect seen starts the tries again";
}

}  // namespace
