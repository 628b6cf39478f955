/*
 * Drives a particle emitter from enabling to the notice sent once it has died. OnEnable adds the
 * system to ParticleSystemUpdater, which calls Simulate each frame and SendStopped for the systems
 * where it returned true. Simulate ages and moves the live particles, then walks the emission
 * cycle in slices through EmitOver, which turns bursts and rate into counts for Emit to spawn.
 * Playing, emitting and stop-pending flags carry the state between Play, Stop and Simulate. The
 * rest reads ranges and colours from JSON and registers the fields and operations that content can
 * use.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystemUpdater.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
// A looping cycle shorter than this would spin the emission loop for nothing.
constexpr float kMinLoopDuration = 0.01f;

float Pick(RandomGenerator& random, const ParticleRange& r) {
    return random.Range(r.Min, r.Max);
}

// Play reaches active children only (an inactive one plays when switched on, if it plays on awake);
// Stop and Clear reach inactive ones too, so that an effect reset while hidden shows nothing stale
// when it is next switched on.
template <typename Fn>
void ForSelfOrHierarchy(ParticleSystem& self, bool withChildren, bool includeInactive, Fn&& fn) {
    // Fn runs exactly once on self: directly here, through the list below, or by the extra call
    // when the list leaves self out, as it may for an inactive object.
    if (!withChildren) {
        fn(self);
        return;
    }
    auto all = self.GetGameObject().GetComponentsInChildren<ParticleSystem>(includeInactive);
    if (std::find(all.begin(), all.end(), &self) == all.end()) fn(self);
    for (ParticleSystem* ps : all) fn(*ps);
}

}  // namespace

void ParticleSystem::OnEnable() {
    if (auto* updater = GetEngine().GetSystem<ParticleSystemUpdater>()) {
        updater->Add(*this);
        m_registered = true;
    }
    // Switching an effect's object on shows it afresh, which is how content plays most effects.
    if (PlayOnAwake) {
        // Both flags must be down before Play, or a system still emitting would take its early
        // return and keep its old cycle. Children are not played from here.
        m_particles.clear();
        m_playing = false;
        m_emitting = false;
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    if (!m_registered) return;
    if (auto* updater = GetEngine().GetSystem<ParticleSystemUpdater>()) updater->Remove(*this);
    m_registered = false;
}

// Restarts the cycle but leaves live particles alone, so playing again after Stop mixes old and
// new ones. They then share a single stopped notice, sent when the last of them is gone.
void ParticleSystem::Play(bool withChildren) {
    ForSelfOrHierarchy(*this, withChildren, false, [](ParticleSystem& ps) {
        if (ps.m_playing && ps.m_emitting) return;
        // The pool is taken on first Play, so effects that never play cost nothing.
        if (ps.m_particles.capacity() < size_t(std::max(0, ps.MaxParticles)))
            ps.m_particles.reserve(size_t(ps.MaxParticles));
        // A non-zero RandomSeed restarts the same random sequence at each Play; 0 draws a new seed
        // from the shared generator.
        ps.m_random.InitState(ps.RandomSeed ? ps.RandomSeed : Random::Shared().NextUInt());
        ps.m_playing = true;
        ps.m_emitting = true;
        ps.m_stopPending = true;
        ps.m_delayLeft = std::max(0.f, ps.StartDelay);
        ps.m_cycleTime = 0;
        ps.m_rateCarry = 0;
    });
}

// m_stopPending stays set, so a later Simulate still reports the stop once the remaining particles
// have died.
void ParticleSystem::Stop(bool withChildren) {
    ForSelfOrHierarchy(*this, withChildren, true, [](ParticleSystem& ps) {
        ps.m_playing = false;
        ps.m_emitting = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfOrHierarchy(*this, withChildren, true, [](ParticleSystem& ps) { ps.m_particles.clear(); });
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (SimulationSpace == ParticleSimulationSpace::World) return p.position;
    return GetTransform().TransformPoint(p.position);
}

// Particles are aged before new ones are emitted, so a newborn keeps age 0 until the next call.
// With dt at 0 nothing moves and a pending stopped notice waits too.
bool ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return false;

    Vector3 gravity(0, -kGravity * GravityModifier, 0);
    // Local particles are stored in the emitter's frame, so world-down is turned into that frame;
    // otherwise a tilted emitter's particles would fall along its own axis.
    if (SimulationSpace == ParticleSimulationSpace::Local && GravityModifier != 0)
        gravity = GetTransform().InverseTransformDirection(gravity);
    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so removal is cheap but order is not kept. The
            // index stays put because the particle moved in has not been aged yet.
            p = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.color = p.startColor;
        // Computed from the starting alpha each time, so it does not compound: at age 1 of
        // lifetime 4, alpha is 0.75 of its start.
        if (FadeOut) p.color.a = p.startColor.a * (1.f - p.age / p.lifetime);
        ++i;
    }

    // Only the time left after the delay reaches the cycle: with dt 0.5 and 0.2 of delay to go,
    // 0.3 seconds are emitted.
    float left = dt;
    if (m_emitting && m_delayLeft > 0) {
        float wait = std::min(left, m_delayLeft);
        m_delayLeft -= wait;
        left -= wait;
    }
    // A looping length of 0 would give steps of 0, so left would never shrink and the loop below
    // would never end. Without looping 0 is fine: one empty step fires the bursts at Time 0 and
    // ends emission.
    const float duration = Looping ? std::max(Duration, kMinLoopDuration) : std::max(Duration, 0.f);
    // Splits the frame at cycle ends. With Duration 1, a cycle time of 0.9 and 0.25 left, a
    // looping system emits over 0.9 to 1, then over 0 to 0.15.
    while (m_emitting && left > 0) {
        float room = duration - m_cycleTime;
        float step = std::min(left, room);
        bool ends = step >= room;
        EmitOver(m_cycleTime, m_cycleTime + step, ends);
        m_cycleTime += step;
        left -= step;
        if (!ends) continue;
        if (Looping)
            m_cycleTime = 0;
        else
            m_emitting = false;
    }

    // Must come before the check below, since IsAlive stays true while m_playing is set.
    if (m_playing && !m_emitting && m_particles.empty()) m_playing = false;
    if (m_stopPending && !IsAlive()) {
        m_stopPending = false;
        return true;
    }
    return false;
}

void ParticleSystem::EmitOver(float from, float to, bool lastStep) {
    // Slices include their start but not their end, so a burst on the border of two slices fires
    // once. The last slice includes its end, or a burst timed exactly at Duration would never
    // fire.
    for (const ParticleBurst& b : Bursts)
        if (b.Time >= from && (b.Time < to || (lastStep && b.Time <= to))) Emit(b.Count);
    if (EmissionRate > 0) {
        // Whole particles are emitted and the fraction is kept: at rate 10, a 0.25 second step
        // owes 2.5, emits 2 and carries 0.5, so the next such step emits 3. Particles refused by a
        // full pool are not owed later.
        m_rateCarry += EmissionRate * (to - from);
        int n = int(m_rateCarry);
        m_rateCarry -= float(n);
        Emit(n);
    }
}

void ParticleSystem::Emit(int count) {
    const bool world = SimulationSpace == ParticleSimulationSpace::World;
    // With MaxParticles 80 and 70 alive, a burst of 60 adds only 10.
    const int room = std::max(0, MaxParticles) - ParticleCount();
    count = std::min(count, room);
    if (count <= 0) return;
    Matrix4 toWorld = world ? GetTransform().LocalToWorldMatrix() : Matrix4(1);
    Quaternion rotation = world ? GetTransform().Rotation() : Quat::Identity();
    for (int n = 0; n < count; ++n) {
        Vector3 pos(0), dir(0, 1, 0);
        switch (Shape.Type) {
            case ParticleShapeType::Cone: {
                // The same disc point sets position and tilt, so rim particles leave at the full angle.
                Vector2 d = m_random.InsideUnitCircle();
                // With Angle 30, a point on the rim leaves at 30 degrees, one halfway out at about
                // 16, and the centre straight up.
                float a = Shape.Angle * Mathf::Deg2Rad;
                pos = Vector3(d.x, 0, d.y) * Shape.Radius;
                dir = Vec3::Normalized(Vector3(d.x * std::sin(a), std::cos(a), d.y * std::sin(a)));
                break;
            }
            case ParticleShapeType::Sphere: {
                Vector3 s = m_random.InsideUnitSphere();
                pos = s * Shape.Radius;
                // A sample almost at the centre has no usable direction and normalizing zero would
                // give NaN, so it keeps the default of straight up.
                if (glm::dot(s, s) > 1e-8f) dir = glm::normalize(s);
                break;
            }
            case ParticleShapeType::Box:
                pos = Vector3(m_random.Range(-0.5f, 0.5f) * Shape.Size.x,
                              m_random.Range(-0.5f, 0.5f) * Shape.Size.y,
                              m_random.Range(-0.5f, 0.5f) * Shape.Size.z);
                break;
        }
        Particle p;
        p.lifetime = Pick(m_random, StartLifetime);
        p.velocity = dir * Pick(m_random, StartSpeed);
        p.startSize = p.size = Pick(m_random, StartSize);
        // One random value blends all channels, so the colour lies on the line between the two
        // ends.
        p.startColor = p.color = Color::Lerp(StartColor.Min, StartColor.Max, m_random.Value());
        if (world) {
            // The position takes the full matrix, scale included, while the velocity is only
            // rotated, so the emitter's scale does not change the speed.
            pos = Vector3(toWorld * Vector4(pos, 1));
            p.velocity = rotation * p.velocity;
        }
        p.position = pos;
        m_particles.push_back(p);
    }
}

void ParticleSystem::SendStopped() {
    GameObject& go = GetGameObject();
    // By index: a handler may add components to the object.
    for (size_t i = 0; i < go.Components().size(); ++i) {
        // The component is fetched afresh each turn, since adding one may reallocate the list.
        Component* c = go.Components()[i].get();
        if (c->IsDestroyed()) continue;
        const TypeInfo* type = TypeRegistry::Get().FindFor(*c);
        if (type && type->FindOperation("OnParticleSystemStopped"))
            c->CallOperation("OnParticleSystemStopped");
    }
}

void FieldCodec<ParticleRange>::Read(const nlohmann::json& v, ParticleRange& out, FieldReader&) {
    auto number = [](const nlohmann::json& n) {
        if (!n.is_number()) FieldTypeError("a number", n);
        return n.get<float>();
    };
    if (v.is_number()) {
        out = ParticleRange(v.get<float>());
    } else if (v.is_array() && v.size() == 2) {
        out = ParticleRange(number(v[0]), number(v[1]));
    } else if (v.is_object() && (v.contains("Min") || v.contains("Max"))) {
        // Either key may stand alone; the end not given keeps the value out came in with.
        if (v.contains("Min")) out.Min = number(v["Min"]);
        if (v.contains("Max")) out.Max = number(v["Max"]);
    } else {
        FieldTypeError("a number, [min, max] or {\"Min\": a, \"Max\": b}", v);
    }
}

void FieldCodec<ParticleColorRange>::Read(const nlohmann::json& v, ParticleColorRange& out, FieldReader&) {
    Color c;
    // A single colour is tried first. The two branches with empty bodies have already written out
    // through ReadColor in their conditions; unlike a number range, the object form needs both
    // keys.
    if (ReadColor(v, c)) {
        out.Min = out.Max = c;
    } else if (v.is_array() && v.size() == 2 && ReadColor(v[0], out.Min) && ReadColor(v[1], out.Max)) {
    } else if (v.is_object() && v.contains("Min") && v.contains("Max") && ReadColor(v["Min"], out.Min) &&
               ReadColor(v["Max"], out.Max)) {
    } else {
        FieldTypeError("a colour or two colours [min, max]", v);
    }
}

ENGINE_REGISTER_TYPE(ParticleBurst, void, "ParticleBurst") {
    type.Field("Time", &ParticleBurst::Time, FieldRange::Seconds());
    type.Field("Count", &ParticleBurst::Count, FieldRange::Count());
}

ENGINE_REGISTER_TYPE(ParticleShape, void, "ParticleShape") {
    RegisterEnumNames(typeid(ParticleShapeType), {{"Cone", int(ParticleShapeType::Cone)},
                                                  {"Sphere", int(ParticleShapeType::Sphere)},
                                                  {"Box", int(ParticleShapeType::Box)}});
    type.Field("Type", &ParticleShape::Type);
    type.Field("Angle", &ParticleShape::Angle);
    type.Field("Radius", &ParticleShape::Radius, FieldRange::Size());
    type.Field("Size", &ParticleShape::Size, FieldRange::Size());
}

ENGINE_REGISTER_TYPE(ParticleSystem, Component, "ParticleSystem") {
    RegisterEnumNames(typeid(ParticleSimulationSpace), {{"Local", int(ParticleSimulationSpace::Local)},
                                                        {"World", int(ParticleSimulationSpace::World)}});
    type.Field("Duration", &ParticleSystem::Duration, FieldRange::Seconds());
    type.Field("Looping", &ParticleSystem::Looping);
    type.Field("PlayOnAwake", &ParticleSystem::PlayOnAwake);
    type.Field("StartDelay", &ParticleSystem::StartDelay, FieldRange::Seconds());
    type.Field("StartLifetime", &ParticleSystem::StartLifetime);
    type.Field("StartSpeed", &ParticleSystem::StartSpeed);
    type.Field("StartSize", &ParticleSystem::StartSize);
    type.Field("StartColor", &ParticleSystem::StartColor);
    type.Field("MaterialColor", &ParticleSystem::MaterialColor);
    type.Field("GravityModifier", &ParticleSystem::GravityModifier);
    type.Field("EmissionRate", &ParticleSystem::EmissionRate,
               FieldRange::Between(0, 1000000, "particles per second"));
    type.Field("Bursts", &ParticleSystem::Bursts);
    type.Field("Shape", &ParticleSystem::Shape);
    type.Field("SimulationSpace", &ParticleSystem::SimulationSpace);
    type.Field("MaxParticles", &ParticleSystem::MaxParticles, FieldRange::Count());
    type.Field("FadeOut", &ParticleSystem::FadeOut);
    type.Field("RandomSeed", &ParticleSystem::RandomSeed);
    // The casts pick the overloads without arguments, which pass true, so these operations reach
    // child systems as well.
    type.Operation("Play", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Play));
    type.Operation("Stop", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Stop));
    type.Operation("Clear", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Clear));
}

}  // namespace engine
