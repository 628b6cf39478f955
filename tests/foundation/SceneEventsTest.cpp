// The foundation's event behaviours through content bindings: screen-border events (the announce
// on the first frame, then only changes), renderer visibility events, and the animation-event relay
// fed by a real animator.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/AnimationEvent.h"
#include "foundation/ObjectOnScreenBorderEvent.h"
#include "foundation/RendererVisibleEvent.h"

using namespace engine;

namespace {

// Receiver for the events bound in the scene content. Its methods do nothing but append a word to
// one list, so a test can compare which events came, in what order and with which value.
class EventLog : public Component {
  public:
    // Static, so tests can read it without finding the component, but it therefore outlives each
    // engine and must be cleared in SetUp.
    static inline std::vector<std::string> calls;
    void In() { calls.push_back("in"); }
    void Out() { calls.push_back("out"); }
    void Seen() { calls.push_back("seen"); }
    void Gone() { calls.push_back("gone"); }
    // The value is written into the entry, so a relay that passes the wrong number fails the
    // comparison.
    void Number(int v) { calls.push_back("int" + std::to_string(v)); }
    void Text(std::string s) { calls.push_back("text:" + s); }
    void Done() { calls.push_back("done"); }
};

// Content finds the component by the name FoundationEventLog and its methods by the operation
// names given here. The strings in the scenes below must match them exactly.
ENGINE_REGISTER_TYPE(EventLog, void, "FoundationEventLog") {
    type.Operation("In", &EventLog::In);
    type.Operation("Out", &EventLog::Out);
    type.Operation("Seen", &EventLog::Seen);
    type.Operation("Gone", &EventLog::Gone);
    type.Operation("Number", &EventLog::Number);
    type.Operation("Text", &EventLog::Text);
    type.Operation("Done", &EventLog::Done);
}

using Calls = std::vector<std::string>;

// Loads one scene that carries both the border and the visibility events, which write to the same
// log.
class SceneEventsTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Done after the base SetUp and before a scene is loaded, so that entries left by the
        // previous test cannot be counted.
        EventLog::calls.clear();
    }
    // A main camera at the origin looking along +z and a watched object at a start position.
    GameObject* Load(const Vector3& at) {
        // The start position is spliced into the JSON because it must hold before the first frame:
        // moving the object after loading is not the same as starting there.
        WriteContent("Scenes/Test", R"({"objects": [
          {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera"}]},
          {"name": "Log", "components": [{"type": "FoundationEventLog"}]},
          {"name": "Thing", "position": [)" +
                                        std::to_string(at.x) + "," + std::to_string(at.y) + "," +
                                        std::to_string(at.z) +
                                        R"(], "components": [
            {"type": "Renderer", "Size": [0.5, 0.5, 0.5]},
            {"type": "ObjectOnScreenBorderEvent", "BorderMargin": 0.1,
             "onInBorder": [{"target": "Log", "operation": "In"}],
             "onOutBorder": [{"target": "Log", "operation": "Out"}]},
            {"type": "RendererVisibleEvent",
             "onBecameVisible": [{"target": "Log", "operation": "Seen"}],
             "onBecameInvisible": [{"target": "Log", "operation": "Gone"}]}]}
        ]})");
        engine->LoadSceneNow("Test");
        return engine->Find("Thing");
    }
    // Picks the named entries and keeps their order, repeats included. The watched object reports
    // border and visibility events together, so a test on one kind has to leave out the other. The
    // comparison is by text, not by pointer, as c is a std::string.
    static Calls Only(std::initializer_list<const char*> names) {
        Calls out;
        for (const std::string& c : EventLog::calls)
            for (const char* n : names)
                if (c == n) out.push_back(c);
        return out;
    }
};

// An object that starts inside is announced twice in its first frame, and listeners must cope with
// the repeat. After that an entry means a crossing.
TEST_F(SceneEventsTest, StartingInsideAnnouncesInTwiceInTheFirstFrameThenOnlyChanges) {
    GameObject* thing = Load({0, 0, 10});
    Step();
    EXPECT_EQ(Only({"in", "out"}), (Calls{"in", "in"}));
    Step(5);
    // Five more frames inside add nothing to the two entries.
    EXPECT_EQ(Only({"in", "out"}).size(), 2u);
    // Out past the margin and back.
    thing->GetTransform().SetPosition({50, 0, 10});
    // One frame has to pass while the object is outside. Without it the move out and the move back
    // would cancel out unseen.
    Step();
    thing->GetTransform().SetPosition({0, 0, 10});
    Step(3);
    EXPECT_EQ(Only({"in", "out"}), (Calls{"in", "in", "out", "in"}));
}

// Unlike a start inside, a start outside is announced a single time, and four frames at the same
// place add nothing.
TEST_F(SceneEventsTest, StartingOutsideAnnouncesOutOnce) {
    Load({0, 50, 10});
    Step(4);
    EXPECT_EQ(Only({"in", "out"}), (Calls{"out"}));
}

TEST_F(SceneEventsTest, TheMarginIsInclusive) {
    // Exactly on the margin line counts as inside: the viewport x of 0.1.
    GameObject* thing = Load({0, 0, 10});
    // Positions are worked out from the camera itself, so the test does not depend on its field of
    // view or on the screen's shape. The third value, 10, is the distance from the camera.
    Camera* cam = Camera::Main();
    // The extra 1e-4 keeps rounding in the conversion to world space and back from pushing the
    // point over the line.
    thing->GetTransform().SetPosition(cam->ViewportToWorldPoint({0.1f + 1e-4f, 0.5f, 10}));
    Step();
    EXPECT_EQ(Only({"in", "out"}), (Calls{"in", "in"}));
    // At 0.09 the object's centre is still on the screen but inside the 0.1 border strip, so it
    // already counts as out: the margin is measured inwards from the edge.
    thing->GetTransform().SetPosition(cam->ViewportToWorldPoint({0.09f, 0.5f, 10}));
    Step();
    EXPECT_EQ(Only({"in", "out"}).back(), "out");
}

// Goes through three causes of losing sight, each undone or followed by the next: moved behind the
// camera, renderer switched off, and layer not drawn. Each change gets a frame of its own, because
// the events come from comparing one frame with the last. Together they give three pairs of seen
// and gone.
TEST_F(SceneEventsTest, VisibilityFollowsTheCamerasViewAndTheSwitches) {
    GameObject* thing = Load({0, 0, 10});
    Step();
    auto* renderer = thing->GetComponent<Renderer>();
    EXPECT_TRUE(renderer->IsVisible());
    // The event component keeps a state of its own, which has to agree with the renderer's after
    // the first frame.
    EXPECT_TRUE(thing->GetComponent<RendererVisibleEvent>()->m_isVisible);
    thing->GetTransform().SetPosition({0, 0, -10});  // behind the camera
    Step();
    EXPECT_FALSE(renderer->IsVisible());
    thing->GetTransform().SetPosition({0, 0, 10});
    Step();
    renderer->SetEnabled(false);
    Step();
    renderer->SetEnabled(true);
    Step();
    // A camera that does not draw the object's layer does not see it.
    engine->Find("Cam")->GetComponent<Camera>()->CullingMask = 0;
    Step();
    EXPECT_EQ(Only({"seen", "gone"}), (Calls{"seen", "gone", "seen", "gone", "seen", "gone"}));
    // Neither the scene nor the test sets this switch, so this pins its default.
    EXPECT_FALSE(thing->GetComponent<RendererVisibleEvent>()->UseBoundTestInEditor);
}

// Without a listener the renderer is not followed from frame to frame. IsVisible must then work
// out the answer at the call, or it would be stale after the move behind the camera.
TEST_F(SceneEventsTest, ARendererNobodyWatchesIsJudgedWhenAsked) {
    Load({0, 0, 10});
    GameObject* plain = engine->CreateGameObject("Plain");
    auto* r = plain->AddComponent<Renderer>();
    plain->GetTransform().SetPosition({0, 0, 10});
    EXPECT_FALSE(r->IsWatched());
    EXPECT_TRUE(r->IsVisible());  // at once, without a frame
    plain->GetTransform().SetPosition({0, 0, -10});
    EXPECT_FALSE(r->IsVisible());
    // A listener added after the renderer makes it watched.
    plain->AddComponent<RendererVisibleEvent>();
    EXPECT_TRUE(r->IsWatched());
}

// A real animator whose clip events call the relay's operations by name.
TEST_F(SceneEventsTest, AnimationEventsReachTheBoundOperationsWithTheirValues) {
    // The four clip events name the relay's operations by function and carry an int, a string or
    // nothing. They are spaced 0.2 s apart so that their order in the log is certain.
    WriteContent("Animators/Relay", R"({"defaultState": "Open", "states": [
      {"name": "Open", "clip": {"length": 1, "events": [
        {"time": 0.2, "function": "OnAnimEvent", "int": 7},
        {"time": 0.4, "function": "OnAnimFinishedMsgid", "int": 3},
        {"time": 0.6, "function": "OnAnimFinishedMsg", "string": "open"},
        {"time": 0.8, "function": "OnAnimFinished"}]}}]})");
    // The relay sits on the same object as the animator and passes events on to the log object
    // through its bindings. Three of its four events are bound.
    WriteContent("Scenes/Relay", R"({"objects": [
      {"name": "Log", "components": [{"type": "FoundationEventLog"}]},
      {"name": "Door", "components": [
        {"type": "Animator", "Controller": "Animators/Relay"},
        {"type": "G.AnimationEvent",
         "onAnimEvent": [{"target": "Log", "operation": "Number"}],
         "onAnimFinishedMsg": [{"target": "Log", "operation": "Text"}],
         "onAnimFinished": [{"target": "Log", "operation": "Done"}]}]}
    ]})");
    engine->LoadSceneNow("Relay");
    // Past the last event at 0.8 s but short of the clip's end at 1 s, so no event can come a
    // second time.
    StepSeconds(0.9);
    // onAnimFinishedMsgid is not bound: its event passes silently.
    EXPECT_EQ(EventLog::calls, (Calls{"int7", "text:open", "done"}));
}

}  // namespace
