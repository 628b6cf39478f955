// The launch hand-over and the camera behaviours levels put on their cameras.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "gameflow/CameraShake.h"
#include "gameflow/Launch.h"
#include "gameflow/OrbitCamera.h"

namespace {

using CameraEffectsTest = EngineFixture;

// Two equal shakes are asked for with no frame between them, so the values read next come from the
// calls themselves: amounts 1 + 1 give 2 and durations 0.5 + 0.5 give 1.
TEST_F(CameraEffectsTest, TwoShakesInOneFrameAddUpWithOneFlash) {
    auto* cam = engine->CreateGameObject("cam");
    auto* shake = cam->AddComponent<CameraShake>();
    auto* flash = engine->CreateGameObject("flash", &cam->GetTransform());
    // Starts inactive, so finding it active after the calls proves that the shake switched it on.
    flash->SetActive(false);
    shake->Flash = flash->AddComponent<engine::Renderer>();
    Step();
    shake->ShakeCamera(1, 0.5f);
    shake->ShakeCamera(1, 0.5f);
    EXPECT_FLOAT_EQ(shake->startAmount, 2);
    EXPECT_FLOAT_EQ(shake->startDuration, 1);
    EXPECT_TRUE(shake->isRunning);
    EXPECT_TRUE(flash->ActiveSelf());
    // Three seconds outlast the summed one second, so both shakes must have run out by then.
    StepSeconds(3);
    EXPECT_FALSE(shake->isRunning);
    EXPECT_FALSE(flash->ActiveSelf());
    // The time left need not land on exactly zero; a remainder of up to 0.01 counts as finished.
    EXPECT_LE(shake->shakeDuration, 0.01f);
}

TEST_F(CameraEffectsTest, AShakeTooShortToRunEndsInTheFrameItBegan) {
    auto* cam = engine->CreateGameObject("cam");
    auto* shake = cam->AddComponent<CameraShake>();
    auto* flash = engine->CreateGameObject("flash", &cam->GetTransform());
    shake->Flash = flash->AddComponent<engine::Renderer>();
    Step();
    // No step follows, so the shake has to end inside this call. The test itself does not switch
    // the flash off, so an inactive flash is the component's doing.
    shake->ShakeCamera(1, 0.01f);
    EXPECT_FALSE(shake->isRunning);
    EXPECT_FALSE(flash->ActiveSelf());
}

TEST_F(CameraEffectsTest, OrbitCameraNeverPitchesAboveItsLimit) {
    auto* target = engine->CreateGameObject("target");
    auto* cam = engine->CreateGameObject("cam");
    auto* orbit = cam->AddComponent<OrbitCamera>();
    orbit->target = target;
    Step();
    engine::Input::Press(engine::Input::MouseId, {500, 500});
    Step();
    for (int i = 0; i < 60; ++i) {
        // The pointer goes from 460 down to -1900, 2400 units in all, far enough to push against
        // the limit for many frames.
        engine::Input::Move(engine::Input::MouseId, {500, 500 - 40.f * float(i + 1)});  // drag down: pitch up
        Step();
    }
    EXPECT_LE(orbit->y, 90.f);
    EXPECT_LE(orbit->fy, 90.f);
    // Holding the pitch at its limit must not pull the camera off its orbit: it still sits at the
    // set distance from the target.
    EXPECT_NEAR(glm::distance(cam->GetTransform().Position(), target->GetTransform().Position()), orbit->distance, 1e-3);
}

TEST_F(CameraEffectsTest, OrbitCameraTurnsByTheDragOfOneFingerAndNotOfTwo) {
    auto* target = engine->CreateGameObject("target");
    auto* orbit = engine->CreateGameObject("cam")->AddComponent<OrbitCamera>();
    orbit->target = target;
    Step();
    engine::Input::Press(4, {300, 300});
    Step();
    const float before = orbit->x;
    engine::Input::Move(4, {330, 300});
    Step();
    // The finger moved 330 - 300 = 30 units in one frame of 1/60 s, which is where the division by
    // 60 comes from.
    EXPECT_NEAR(orbit->x - before, 30 * orbit->xSpeed / 60.f, 1e-3f);
    // A second finger down: a pinch, which does not turn the camera.
    engine::Input::Press(5, {600, 600});
    Step();
    const float pinched = orbit->x;
    engine::Input::Move(4, {400, 300});
    Step();
    // Finger 4 moved another 70 units, yet the comparison is exact, because a pinch must add
    // nothing at all.
    EXPECT_EQ(orbit->x, pinched);
}

TEST_F(CameraEffectsTest, LaunchLoadsMainAfterHalfASecondAndTwoFramesThenLeaves) {
    WriteContent("Scenes/Launch", R"({"objects": [{"name": "Launch", "components": [{"type": "Launch"}]}]})");
    WriteContent("Scenes/Main", R"({"objects": [{"name": "MainThing"}]})");
    engine->LoadSceneNow("Launch");
    int frame = 0;
    int mainAt = -1, goneAt = -1;
    // The cap of 200 frames ends the loop if the hand-over does not happen; goneAt then stays -1
    // and the checks below fail instead of the test hanging.
    while (frame < 200 && goneAt < 0) {
        Step();
        ++frame;
        if (mainAt < 0 && engine->Find("MainThing")) mainAt = frame;
        // Looked at only once the main scene has been seen, so a Launch that is missing earlier is
        // not taken for its departure.
        if (mainAt >= 0 && !Launch::Instance) goneAt = frame;
    }
    // 0.5 s is 30 frames; the load asked for after two more frames lands a frame later still.
    EXPECT_GE(mainAt, 33);
    EXPECT_LE(mainAt, 35);
    EXPECT_GE(goneAt - mainAt, 31);
    EXPECT_EQ(engine->Find("Launch"), nullptr);
}

}  // namespace
