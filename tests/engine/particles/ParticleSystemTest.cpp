/*
 * Drives ParticleSystem components through whole engine frames and checks emission, ageing, play
 * state, simulation space and content parsing. Most tests pass a JSON fragment to a helper that
 * writes a template and instantiates it, then advance frames and read back the particles or the
 * count of stop notifications. The probe sits on the same object as the system and is created from
 * JSON too, so it has to be in the type registry before a template names it. Random state and time
 * scale are set through static calls, so a test that changes them sets them again itself before it
 * relies on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"

using engine::ParticleSystem;

namespace {

// Counts the stopped notifications its object receives.
class StopProbe : public engine::Component {
  public:
    int stopped = 0;
    void OnParticleSystemStopped() { ++stopped; }
};

// The JSON in Spawn refers to the probe by this registered name, not by its C++ name, and the
// handler is exposed by name as an operation.
ENGINE_REGISTER_TYPE(StopProbe, engine::Component, "TestParticleStopProbe") {
    type.Operation("OnParticleSystemStopped", &StopProbe::OnParticleSystemStopped);
}

class ParticleSystemTest : public EngineFixture {
  protected:
    // An object "Fx" whose ParticleSystem has the given content fields (a JSON object body).
    engine::GameObject* Spawn(const std::string& fields, const std::string& children = "[]") {
        // Each call gets its own content path, so a template loaded earlier can never be returned
        // for new fields.
        static int n = 0;
        std::string path = "Fx/Effect" + std::to_string(++n);
        // The fields are spliced in after a comma, so they must be a non-empty list of members
        // without outer braces or a trailing comma; children must be a complete JSON array.
        WriteContent(path, R"({"name": "Fx", "components": [{"type": "ParticleSystem", )" + fields +
                               R"(}, {"type": "TestParticleStopProbe"}], "children": )" + children + "}");
        return engine->Instantiate(*engine->GetContent().LoadTemplate(path));
    }
    static ParticleSystem& Ps(engine::GameObject* go) { return *go->GetComponent<ParticleSystem>(); }
    // World positions make Local and World systems comparable, and keeping the particle order lets
    // two snapshots be compared with ==.
    static std::vector<engine::Vector3> Positions(const ParticleSystem& ps) {
        std::vector<engine::Vector3> out;
        for (auto& p : ps.Particles()) out.push_back(ps.WorldPosition(p));
        return out;
    }
};

// One cycle of 1 s whose 30 particles live 0.5 s, so they die halfway through and the cycle runs
// on empty.
constexpr const char* kBurst =
    R"("Looping": false, "Duration": 1, "EmissionRate": 0, "Bursts": [{"Time": 0, "Count": 30}],
       "StartLifetime": 0.5, "StartSpeed": [1, 2])";

TEST_F(ParticleSystemTest, BurstEmitsItsCountDiesAfterLifetimeAndNotifiesOnce) {
    auto* go = Spawn(kBurst);
    auto& ps = Ps(go);
    auto* probe = go->GetComponent<StopProbe>();
    Step();
    EXPECT_EQ(ps.ParticleCount(), 30);
    EXPECT_TRUE(ps.IsPlaying());
    StepSeconds(0.4);
    EXPECT_EQ(ps.ParticleCount(), 30);
    // At about 0.4 of 0.5 s, a linear fade from full alpha would leave roughly 0.2, under the
    // bound.
    EXPECT_LT(ps.Particles()[0].color.a, 0.3f);  // faded with age
    StepSeconds(0.2);
    EXPECT_EQ(ps.ParticleCount(), 0);
    // Particles are gone but the cycle still runs until Duration: alive, not yet stopped.
    EXPECT_TRUE(ps.IsAlive());
    EXPECT_EQ(probe->stopped, 0);
    // The waits now add up to 0.4 + 0.2 + 0.45 = 1.05 s, just past Duration.
    StepSeconds(0.45);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(probe->stopped, 1);
    StepSeconds(1);
    EXPECT_EQ(probe->stopped, 1);
    // A new Play owes a new notification.
    ps.Play();
    StepSeconds(1.1);
    EXPECT_EQ(probe->stopped, 2);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLiveParticlesFinish) {
    auto* go = Spawn(R"("Looping": true, "EmissionRate": 60, "StartLifetime": 0.5)");
    auto& ps = Ps(go);
    StepSeconds(1);
    // 60 a second living 0.5 s settles at about 30 particles, so the bound of 20 leaves room for
    // frame rounding.
    int live = ps.ParticleCount();
    EXPECT_GT(live, 20);
    ps.Stop();
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsAlive());
    Step();
    EXPECT_LE(ps.ParticleCount(), live);
    // Longer than one lifetime, so even a particle born just before Stop has expired.
    StepSeconds(0.55);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_EQ(go->GetComponent<StopProbe>()->stopped, 1);
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachActiveChildren) {
    // PlayOnAwake is off so that nothing plays until the test says so. The tree is Fx > A > Deep,
    // with an inactive Hidden beside A.
    const std::string off = R"("PlayOnAwake": false, "Looping": true, "EmissionRate": 30)";
    auto* root = Spawn(
        off, R"([{"name": "A", "components": [{"type": "ParticleSystem", )" + off +
                 R"(}], "children": [{"name": "Deep", "components": [{"type": "ParticleSystem", )" + off +
                 R"(}]}]}, {"name": "Hidden", "active": false, "components": [{"type": "ParticleSystem", )" +
                 off + "}]}]");
    auto& self = Ps(root);
    auto& a = Ps(&root->GetTransform().Find("A")->GetGameObject());
    auto& deep = Ps(&root->GetTransform().Find("A/Deep")->GetGameObject());
    auto& hidden = Ps(&root->GetTransform().Find("Hidden")->GetGameObject());

    // Passing false keeps the call to this one system; without it Deep would start as well.
    a.Play(false);
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_FALSE(deep.IsPlaying());
    a.Stop(false);

    self.Play();
    for (auto* ps : {&self, &a, &deep}) EXPECT_TRUE(ps->IsPlaying());
    EXPECT_FALSE(hidden.IsPlaying());
    StepSeconds(0.5);
    for (auto* ps : {&self, &a, &deep}) EXPECT_GT(ps->ParticleCount(), 0);

    self.Clear();
    for (auto* ps : {&self, &a, &deep}) EXPECT_EQ(ps->ParticleCount(), 0);
    Step(6);
    EXPECT_GT(deep.ParticleCount(), 0);  // clearing does not stop emission

    // Play from the root passed Hidden over, so it is addressed directly here, and the Stop that
    // follows has to cover it too.
    hidden.Play(false);
    self.Stop();  // reaches switched-off children, so they hold nothing stale for their next showing
    for (auto* ps : {&self, &a, &deep, &hidden}) EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, ActivatingTheObjectPlaysAfresh) {
    auto* go = Spawn(kBurst);
    Step();
    go->SetActive(false);
    // Two seconds outlast both the 0.5 s lifetime and the 1 s cycle, so an unchanged count shows
    // that no time passed for it.
    StepSeconds(2);
    EXPECT_EQ(Ps(go).ParticleCount(), 30);  // not simulated while switched off
    go->SetActive(true);
    // The old particles vanish on activation itself, before any frame; the burst at time 0 then
    // fires again in the next Step.
    EXPECT_EQ(Ps(go).ParticleCount(), 0);
    Step();
    EXPECT_EQ(Ps(go).ParticleCount(), 30);
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesParticles) {
    auto* go = Spawn(R"("Looping": true, "EmissionRate": 30, "StartLifetime": 1, "GravityModifier": 1)");
    auto& ps = Ps(go);
    StepSeconds(0.5);
    auto before = Positions(ps);
    ASSERT_FALSE(before.empty());
    engine::Time::SetTimeScale(0);
    Step(120);
    // Exact equality is intended: gravity would shift every particle if even a tiny time step got
    // through.
    EXPECT_EQ(Positions(ps), before);
    engine::Time::SetTimeScale(1);
    Step();
    EXPECT_NE(Positions(ps), before);
}

TEST_F(ParticleSystemTest, SameSeedGivesSamePositions) {
    auto run = [&](uint32_t seed) {
        // Seeding comes before Spawn so that every random draw of the run starts from the same
        // state.
        engine::Random::InitState(seed);
        auto* go = Spawn(R"("Looping": true, "EmissionRate": 40, "StartSpeed": [1, 4],
                             "Shape": {"Type": "Sphere", "Radius": 1}, "Bursts": [{"Time": 0, "Count": 10}])");
        StepSeconds(0.5);
        auto out = Positions(Ps(go));
        // The old system must be gone before the next run, or it would go on emitting and draw
        // from the same random stream.
        engine->Destroy(go);
        Step();
        return out;
    };
    auto first = run(42);
    // 10 from the burst plus 40 a second for 0.5 s is about 30; the bound keeps the comparisons
    // below from passing on empty lists.
    EXPECT_GT(first.size(), 20u);
    EXPECT_EQ(run(42), first);
    EXPECT_NE(run(43), first);
}

// Lifetimes of 9 s outlast every run, so the live count equals the total emitted. In the second
// case the bursts of 3 fire at 0, 0.5 and 1.0 and those of 2 at 0.25 and 0.75, giving 9 + 4 = 13.
// The last case puts a burst exactly at Duration, which must still fire.
TEST_F(ParticleSystemTest, RateBurstsDelayAndCapacityOverCycles) {
    struct Case {
        const char* fields;
        double seconds;
        int expected;
    } cases[] = {
        {R"("EmissionRate": 10, "Duration": 1, "StartLifetime": 9)", 2.0, 20},
        {R"("EmissionRate": 0, "Duration": 0.5, "StartLifetime": 9, "Bursts": [{"Time": 0, "Count": 3}, {"Time": 0.25, "Count": 2}])",
         1.2, 13},  // cycles start at 0, 0.5 and 1.0
        {R"("EmissionRate": 10, "StartDelay": 1, "StartLifetime": 9)", 0.99, 0},
        {R"("EmissionRate": 10, "StartDelay": 1, "StartLifetime": 9)", 1.5, 5},
        {R"("EmissionRate": 0, "MaxParticles": 20, "StartLifetime": 9, "Bursts": [{"Time": 0, "Count": 50}])",
         0.1, 20},
        {R"("EmissionRate": 0, "Looping": false, "Duration": 0.5, "StartLifetime": 9, "Bursts": [{"Time": 0.5, "Count": 4}])",
         1.0, 4},
    };
    for (auto& c : cases) {
        auto* go = Spawn(c.fields);
        StepSeconds(c.seconds);
        // One particle of slack covers where the frame boundaries fall.
        EXPECT_NEAR(Ps(go).ParticleCount(), c.expected, 1) << c.fields;
        engine->Destroy(go);
        Step();
    }
}

TEST_F(ParticleSystemTest, SimulationSpaceDecidesWhetherParticlesFollowTheEmitter) {
    for (const char* space : {"Local", "World"}) {
        auto* go = Spawn(
            std::string(
                R"("EmissionRate": 0, "StartSpeed": 1, "StartLifetime": 9, "Shape": {"Type": "Cone", "Angle": 0, "Radius": 0},
                                        "Bursts": [{"Time": 0, "Count": 1}], "SimulationSpace": ")") +
            space + "\"");
        // Turned before the first Step, so the burst already leaves through the rotated emitter.
        go->GetTransform().SetEulerAngles({0, 0, 90});  // local up now points along world -x
        Step();
        auto& ps = Ps(go);
        ASSERT_EQ(ps.ParticleCount(), 1);
        engine::Vector3 start = ps.WorldPosition(ps.Particles()[0]);
        StepSeconds(1);
        engine::Vector3 moved = ps.WorldPosition(ps.Particles()[0]) - start;
        EXPECT_NEAR(moved.x, -1, 0.05) << space;
        EXPECT_NEAR(moved.y, 0, 0.05) << space;

        go->GetTransform().SetPosition({0, 10, 0});
        // No frame runs between the move and this read, so the shift comes from the transform
        // alone: 10 for Local, 0 for World.
        engine::Vector3 shift = ps.WorldPosition(ps.Particles()[0]) - (start + moved);
        EXPECT_NEAR(shift.y, std::string(space) == "Local" ? 10 : 0, 0.05) << space;
        engine->Destroy(go);
        Step();
    }
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
    auto* go = Spawn(R"("EmissionRate": 0, "StartSpeed": 0, "StartLifetime": 9, "GravityModifier": 2,
                        "Bursts": [{"Time": 0, "Count": 1}])");
    Step();
    StepSeconds(1);
    // From rest, 2 * 9.81 * 1 s is 19.62 downwards; the tolerance absorbs the extra first frame.
    EXPECT_NEAR(Ps(go).Particles()[0].velocity.y, -2 * 9.81f, 0.5f);
}

TEST_F(ParticleSystemTest, BrokenFieldsAreContentErrors) {
    // A wrong value type, a colour with too many components, an unknown shape name and a burst
    // with an unexpected key must each fail at load, before anything is instantiated.
    for (const char* fields : {R"("StartLifetime": "long")", R"("StartColor": [1, 2, 3, 4, 5])",
                               R"("Shape": {"Type": "Torus"})", R"("Bursts": [{"When": 0}])"}) {
        static int n = 0;
        std::string path = "Fx/Broken" + std::to_string(++n);
        WriteContent(path, R"({"name": "Fx", "components": [{"type": "ParticleSystem", )" +
                               std::string(fields) + "}]}");
        EXPECT_THROW(engine->GetContent().LoadTemplate(path), engine::ContentError) << fields;
    }
}

TEST_F(ParticleSystemTest, RangesAndColoursReadInEveryForm) {
    // A range may be an object with Min and Max or a two-element array, and a colour a hex string
    // or an array of components. No frame is needed, since the fields are filled by instantiation.
    auto* go = Spawn(R"("StartSpeed": {"Min": 2, "Max": 3}, "StartSize": [0.1, 0.2],
                        "StartColor": ["#ff0000", [0, 0, 1, 0.5]], "PlayOnAwake": false)");
    auto& ps = Ps(go);
    EXPECT_EQ(ps.StartSpeed.Min, 2);
    EXPECT_EQ(ps.StartSpeed.Max, 3);
    EXPECT_FLOAT_EQ(ps.StartSize.Max, 0.2f);
    EXPECT_EQ(ps.StartColor.Min, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(ps.StartColor.Max, engine::Color(0, 0, 1, 0.5f));
}

}  // namespace
