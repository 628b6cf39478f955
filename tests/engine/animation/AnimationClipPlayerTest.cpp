/*
 * Plays, samples, stops and disables an Animation component and reads the result from the height
 * of a box's lid, which one clip raises from 0 to 1 and the other lowers again. SetUp writes both
 * clips; SpawnBox then writes a template that refers to them, instantiates it and remembers the
 * lid. SpawnBox must therefore come before any use of LidY. Time passes only through StepSeconds,
 * so a pose can also be checked with no frame in between.
 */
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/content/Content.h"

class AnimationClipPlayerTest : public AnimFixture {
  protected:
    void SetUp() override {
        AnimFixture::SetUp();
        // This clip has no "name" and goes by its file name, "Box_Open". The other one names
        // itself and is played as "Close", not "Box_Close". The event sits exactly at the end of
        // the clip, where it is easily missed or fired twice.
        WriteContent("Animations/Box_Open",
                     R"({"length": 0.5, "tracks": [{"path": "Lid", "property": "localPosition.y",
            "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}],
            "events": [{"time": 0.5, "function": "OnMark"}]})");
        WriteContent("Animations/Box_Close", R"({"name": "Close", "length": 0.5, "tracks": [{"path": "Lid",
            "property": "localPosition.y", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}]}]})");
    }
    engine::Animation* SpawnBox(bool autoPlay) {
        // Each variant has its own path, so loading one cannot give back the template of the
        // other.
        std::string path = autoPlay ? "Tpl/BoxAuto" : "Tpl/Box";
        WriteContent(path, std::string(R"({"name": "Box", "children": [{"name": "Lid"}], "components": [
            {"type": "Animation", "Clip": "Animations/Box_Open", "Clips": ["Animations/Box_Close"],
             "PlayAutomatically": )") +
                               (autoPlay ? "true" : "false") + R"(}, {"type": "AnimProbe"}]})");
        box = engine->Instantiate(*engine->GetContent().LoadTemplate(path));
        lid = &box->GetTransform().Find("Lid")->GetGameObject();
        return box->GetComponent<engine::Animation>();
    }
    float LidY() const { return lid->GetTransform().LocalPosition().y; }

    engine::GameObject* box = nullptr;
    engine::GameObject* lid = nullptr;
};

TEST_F(AnimationClipPlayerTest, PlaysOneClipAtATime) {
    auto* anim = SpawnBox(false);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(anim->DefaultClipName(), "Box_Open");
    ASSERT_TRUE(anim->Play());
    // Half of the 0.5 s clip, so the lid is about halfway. The tolerance allows for time moving in
    // whole frames.
    StepSeconds(0.25);
    EXPECT_TRUE(anim->IsPlaying("Box_Open"));
    EXPECT_NEAR(LidY(), 0.5f, 0.05f);

    ASSERT_TRUE(anim->Play("Close"));
    EXPECT_FALSE(anim->IsPlaying("Box_Open"));
    EXPECT_TRUE(anim->IsPlaying("Close"));
    // Longer than the 0.5 s clip: the final pose must be written exactly, not left at the last
    // frame before the end.
    StepSeconds(0.6);
    EXPECT_FALSE(anim->IsPlaying()) << "a clip that does not loop stops at its end";
    EXPECT_FLOAT_EQ(LidY(), 0.f);
    EXPECT_FALSE(anim->Play("Nope"));

    // Played to its end, the event at the end fires once.
    auto* probe = box->GetComponent<AnimProbe>();
    anim->Play("Box_Open");
    StepSeconds(1);
    // The first play of this clip was cut off at 0.25 s, before its event at 0.5 s, so the single
    // mark comes from this run alone.
    EXPECT_EQ(probe->calls, Calls({"mark"}));
    EXPECT_FLOAT_EQ(LidY(), 1.f);
}

TEST_F(AnimationClipPlayerTest, SetTimeAndSampleWritesThePoseWithoutPlaying) {
    auto* anim = SpawnBox(false);
    // Normalized time is a fraction of the length: 0.5 of 0.5 s is 0.25 s, where the lid is at
    // 0.5. SetTime below takes seconds, so 0.5 is the end of "Close" and the lid is at 0.
    anim->SetNormalizedTime("Box_Open", 0.5f);
    anim->Sample();
    EXPECT_NEAR(LidY(), 0.5f, 1e-5);
    EXPECT_FALSE(anim->IsPlaying());
    anim->SetTime("Close", 0.5f);
    anim->Sample();
    EXPECT_NEAR(LidY(), 0.f, 1e-5);

    // Stop keeps the pose and rewinds; disabled, nothing moves.
    anim->Play("Box_Open");
    StepSeconds(0.2);
    float y = LidY();
    anim->Stop();
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(LidY(), y);
    EXPECT_FLOAT_EQ(anim->GetTime("Box_Open"), 0.f);
    // Play would start again from height 0, so a single frame run while disabled would move the
    // lid away from y.
    anim->Play("Box_Open");
    anim->SetEnabled(false);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(LidY(), y);
}

// The clip is already playing before any frame has been stepped.
TEST_F(AnimationClipPlayerTest, PlayAutomaticallyStartsTheDefaultClip) {
    auto* anim = SpawnBox(true);
    EXPECT_TRUE(anim->IsPlaying("Box_Open"));
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(LidY(), 1.f);
}
