// The order of lifecycle calls, activation, and deferred destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace {

// One list takes the entries of all recorders, so the tests can check order across objects as well
// as within one. Tests clear it midway to compare just the calls that follow.
std::vector<std::string> g_log;

// Label is read at the moment of each call, not at creation. A Label assigned after AddComponent
// returns therefore comes too late for Awake and OnEnable, which are already logged under "r".
class Recorder : public engine::Component {
  public:
    std::string Label = "r";
    void Awake() override { g_log.push_back(Label + ".Awake"); }
    void OnEnable() override { g_log.push_back(Label + ".OnEnable"); }
    void Start() override { g_log.push_back(Label + ".Start"); }
    void Update() override { g_log.push_back(Label + ".Update"); }
    void LateUpdate() override { g_log.push_back(Label + ".LateUpdate"); }
    void FixedUpdate() override { g_log.push_back(Label + ".FixedUpdate"); }
    void OnDisable() override { g_log.push_back(Label + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(Label + ".OnDestroy"); }
};

class ChildRecorder : public Recorder {
  public:
    // Set in the constructor, which runs before Awake, so even the first entry reads
    // "child.Awake".
    ChildRecorder() { Label = "child"; }
};

// Creates a child object from its Start, as a game flow controller creates its level.
class Spawner : public engine::Component {
  public:
    // Logs before it creates, so "spawner.Start" comes ahead of the Awake and OnEnable that
    // AddComponent triggers inside this same call.
    void Start() override {
        g_log.push_back("spawner.Start");
        GetEngine().CreateGameObject("spawned")->AddComponent<ChildRecorder>();
    }
};

ENGINE_REGISTER_TYPE(Recorder, void, "TestRecorder") {
    type.Field("Label", &Recorder::Label);
}

class LifecycleTest : public EngineFixture {
  protected:
    // g_log outlives a single test, so entries left by an earlier test in the same process would
    // otherwise show up in the first comparison.
    void SetUp() override {
        EngineFixture::SetUp();
        g_log.clear();
    }
};

TEST_F(LifecycleTest, AwakeAndEnableRunInsideCreationStartBeforeFirstUpdate) {
    auto* go = engine->CreateGameObject("a");
    // Awake and OnEnable have both run by the time AddComponent returns; no frame is stepped
    // before the check below.
    auto* r = go->AddComponent<Recorder>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_log.clear();
    Step();
    // One frame of 1/60 s holds no fixed step of 0.02 s yet.
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
    EXPECT_TRUE(r->IsActiveAndEnabled());
}

// The object is added while the engine is still handing out Start calls. The new component must
// join that same pass: if the pass worked on a list fixed at its beginning, "child.Start" would
// slip to the next frame and the single Step here would not show it.
TEST_F(LifecycleTest, ObjectsCreatedDuringStartAreStartedInTheSamePass) {
    engine->CreateGameObject("s")->AddComponent<Spawner>();
    Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"spawner.Start", "child.Awake", "child.OnEnable",
                                               "child.Start", "child.Update", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectIsAwokenOnFirstActivationOnly) {
    auto* parent = engine->CreateGameObject("p");
    // Switched off before the child exists, so the Recorder is added under an inactive hierarchy
    // and its Awake is held back.
    parent->SetActive(false);
    auto* child = engine->CreateGameObject("c", &parent->GetTransform());
    child->AddComponent<Recorder>();
    EXPECT_TRUE(g_log.empty());
    // ActiveSelf is the object's own flag and stays true; ActiveInHierarchy also takes the parent
    // into account.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    // The log was not cleared since the first activation, so this is the whole history: going off
    // and on again adds OnDisable and OnEnable, but no second Awake.
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
    auto* r = engine->CreateGameObject("a")->AddComponent<Recorder>();
    // Disabled before any frame has run, so Start is still owed when the component is enabled
    // again.
    r->SetEnabled(false);
    g_log.clear();
    Step();
    EXPECT_TRUE(g_log.empty());
    r->SetEnabled(true);
    Step();
    // Two frames of 1/60 s add up to about 0.033 s, enough for one fixed step of 0.02 s. Its entry
    // is removed because this test is about the other calls.
    std::erase(g_log, "r.FixedUpdate");
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndChildrenGoToo) {
    auto* parent = engine->CreateGameObject("p");
    // The label is set after Awake and OnEnable were logged as "r"; the clear after the first Step
    // drops those entries.
    parent->AddComponent<Recorder>()->Label = "p";
    auto* child = engine->CreateGameObject("c", &parent->GetTransform());
    child->AddComponent<Recorder>()->Label = "c";
    Step();
    g_log.clear();

    // Destroy marks the parent and its child at once, but runs no callbacks and leaves the
    // hierarchy linked until the end of the next frame.
    engine->Destroy(parent);
    EXPECT_TRUE(parent->IsDestroyed());
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_EQ(parent->GetTransform().ChildCount(), 1);  // still queryable in this frame
    EXPECT_TRUE(g_log.empty());
    // Read after Destroy and before Step: marked objects still count here, so the parent and child
    // account for the drop of two.
    size_t before = engine->ObjectCount();
    Step();
    // Marked objects get no further frame calls; children's callbacks run before the parent's.
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(engine->ObjectCount(), before - 2);
}

TEST_F(LifecycleTest, FindObjectOfTypeSkipsObjectsPendingDestruction) {
    auto* a = engine->CreateGameObject("a");
    a->AddComponent<Recorder>();
    auto* b = engine->CreateGameObject("b");
    auto* rb = b->AddComponent<Recorder>();
    // No Step follows, so the first object still exists and is merely marked. Its recorder was
    // created first and would be the answer if marked objects were not skipped.
    engine->Destroy(a);
    EXPECT_EQ(engine->FindObjectOfType<Recorder>(), rb);
}

// An interface beside Component, as the pointer handlers are.
struct Tappable {
    virtual ~Tappable() = default;
    virtual int Taps() const = 0;
};
// With two bases, the Tappable part lies at a different address from the Component part. A lookup
// by interface has to convert the pointer properly, or the virtual call to Taps would go through
// the wrong table.
class TappableRecorder : public Recorder, public Tappable {
  public:
    int Taps() const override { return 3; }
};

TEST_F(LifecycleTest, LookUpsByTypeFindDerivedTypesAndInterfacesInCreationOrder) {
    // Spawner derives straight from Component, so this object is the negative case for a lookup of
    // Recorder.
    auto* plain = engine->CreateGameObject("plain")->AddComponent<Spawner>();
    auto* inactive = engine->CreateGameObject("inactive");
    inactive->AddComponent<ChildRecorder>();
    // This object was created before the two expected results, so a lookup that ignored activation
    // would return it first.
    inactive->SetActive(false);
    auto* first = engine->CreateGameObject("first")->AddComponent<TappableRecorder>();
    auto* second = engine->CreateGameObject("second")->AddComponent<ChildRecorder>();
    // A base type finds its derived types, first created first, never the switched-off object.
    EXPECT_EQ(engine->FindObjectOfType<Recorder>(), first);
    std::vector<Recorder*> all = engine->FindObjectsOfType<Recorder>();
    EXPECT_EQ(all, (std::vector<Recorder*>{first, second}));
    // An interface resolves to the right sub-object, and an unrelated type finds nothing.
    Tappable* tappable = first->GetComponent<Tappable>();
    ASSERT_NE(tappable, nullptr);
    EXPECT_EQ(tappable->Taps(), 3);
    EXPECT_EQ(engine->FindObjectOfType<Tappable>(), tappable);
    EXPECT_EQ(plain->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(second->GetComponent<Tappable>(), nullptr);
    // Once destroyed, the next in creation order.
    engine->Destroy(&first->GetGameObject());
    // This frame also runs Spawner's Start, which creates one more ChildRecorder. It comes after
    // the second object in creation order, so the answer below is unaffected.
    Step(1);
    EXPECT_EQ(engine->FindObjectOfType<Recorder>(), second);
    EXPECT_EQ(engine->FindObjectOfType<Tappable>(), nullptr);
    // Back on, it leads again: order follows creation, not the time of activation.
    inactive->SetActive(true);
    EXPECT_EQ(engine->FindObjectOfType<Recorder>(), inactive->GetComponent<Recorder>());
}

TEST_F(LifecycleTest, DestroyingManyRootsAtOnceLeavesTheOthersRunning) {
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 300; ++i) {
        objects.push_back(engine->CreateGameObject("o" + std::to_string(i)));
        objects.back()->AddComponent<Recorder>()->Label = "o" + std::to_string(i);
    }
    Step(1);
    // Compared as a difference, so the result does not depend on what else sits at the root of the
    // scene.
    size_t roots = engine->GetActiveScene()->RootObjects().size();
    // Every other object goes, 150 of the 300, which leaves gaps all along the list of roots
    // rather than one block at an end.
    for (int i = 0; i < 300; i += 2) engine->Destroy(objects[size_t(i)]);
    Step(1);
    EXPECT_EQ(engine->GetActiveScene()->RootObjects().size(), roots - 150);
    g_log.clear();
    Step(1);
    // Each survivor updates once, in creation order; none of the destroyed ones.
    std::vector<std::string> updates;
    // The leading dot matters: "o1.LateUpdate" and "o1.FixedUpdate" also end in "Update", but not
    // in ".Update".
    for (const std::string& line : g_log)
        if (line.ends_with(".Update")) updates.push_back(line);
    ASSERT_EQ(updates.size(), 150u);
    EXPECT_EQ(updates.front(), "o1.Update");
    EXPECT_EQ(updates.back(), "o299.Update");
    EXPECT_EQ(engine->FindObjectsOfType<Recorder>().size(), 150u);
}

TEST_F(LifecycleTest, FixedUpdateRunsPerFixedStepAndNotAtTimeScaleZero) {
    engine->CreateGameObject("a")->AddComponent<Recorder>();
    Step(60);  // one second: fifty fixed steps of 0.02 s
    // Counts afresh from g_log on each call, so the same lambda serves after the clear.
    auto fixedCount = [] { return std::count(g_log.begin(), g_log.end(), "r.FixedUpdate"); };
    EXPECT_EQ(fixedCount(), 50);
    g_log.clear();
    engine::Time::SetTimeScale(0);
    Step(30);
    EXPECT_EQ(fixedCount(), 0);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "r.Update"), 30);  // Update still runs
    // Frames go on at scale zero, but with no time in them, so movement multiplied by the delta
    // stands still.
    EXPECT_EQ(engine::Time::DeltaTime(), 0.f);
}

TEST_F(LifecycleTest, ComponentQueriesInChildrenAndParents) {
    auto* root = engine->CreateGameObject("root");
    auto* a = engine->CreateGameObject("A", &root->GetTransform());
    auto* b = engine->CreateGameObject("B", &a->GetTransform());
    auto* rb = b->AddComponent<Recorder>();
    auto* hidden = engine->CreateGameObject("H", &root->GetTransform());
    hidden->AddComponent<Recorder>();
    // The tree is now root with A and H below it, and B below A. B and H carry recorders, and H is
    // inactive.
    hidden->SetActive(false);

    // The search goes deeper than direct children: B is two levels down.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rb);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    // Passing true includes inactive objects, which adds the recorder on H.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The upward search starts at the object itself, so B finds its own recorder. A finds none,
    // since the one below it does not count.
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), rb);
    EXPECT_EQ(a->GetComponentInParent<Recorder>(), nullptr);
    EXPECT_EQ(root->GetTransform().Find("A/B"), &b->GetTransform());
    EXPECT_EQ(root->GetTransform().Find("B"), nullptr);  // direct children only
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPoseByDefault) {
    auto* parent = engine->CreateGameObject("p");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetRotation(engine::Quat::Euler(0, 90, 0));
    // Offset, rotation and scale all differ from the identity, so each must be undone to keep the
    // child in place. If (1, 2, 3) were simply kept as the local position, the scale alone would
    // move y from 2 to 4.
    parent->GetTransform().SetLocalScale({2, 2, 2});
    auto* child = engine->CreateGameObject("c");
    child->GetTransform().SetPosition({1, 2, 3});

    child->GetTransform().SetParent(&parent->GetTransform());
    // Compared with a tolerance because going through the parent's rotation and scale and back
    // leaves rounding errors.
    EXPECT_NEAR(glm::distance(child->GetTransform().Position(), engine::Vector3(1, 2, 3)), 0, 1e-4);
    child->GetTransform().SetParent(nullptr, false);
    EXPECT_EQ(child->GetScene(), engine->GetActiveScene());
}

}  // namespace
