#pragma once
// A content-defined particle emitter: a fixed pool of simple particles (position, velocity, size,
// colour, age) spawned by a rate and timed bursts over a duration, simulated on scaled game time by
// the ParticleSystemUpdater. Game code plays, stops and clears it (often through its children, as a
// celebration effect built of several emitters); the window renderer reads the live particles.
//
// Content, for example:
//   {"type": "ParticleSystem", "Duration": 1, "Looping": false, "MaxParticles": 80,
//    "StartLifetime": [0.8, 1.4], "StartSpeed": [3, 6], "StartSize": 0.1,
//    "StartColor": ["#ff4060", "#40c0ff"], "GravityModifier": 0.6, "EmissionRate": 0,
//    "Bursts": [{"Time": 0, "Count": 60}], "Shape": {"Type": "Cone", "Angle": 30, "Radius": 0.2},
//    "SimulationSpace": "World"}
// A range is a number, [min, max] or {"Min": a, "Max": b}; a colour range is one colour or two.
// Shapes emit along the emitter's local up (+y): a cone within Angle degrees of it from a disc of
// Radius, a sphere outwards from inside Radius, a box straight up from inside Size.
//
// When a playing system has stopped emitting and its last particle has died, every component of its
// object that has an operation "OnParticleSystemStopped" gets it called, once per Play.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"

namespace engine {

struct ParticleRange {
    float Min = 0;
    float Max = 0;
    ParticleRange() = default;
    ParticleRange(float v) : Min(v), Max(v) {}
    ParticleRange(float lo, float hi) : Min(lo), Max(hi) {}
};

struct ParticleColorRange {
    Color Min = Color::White();
    Color Max = Color::White();
};

struct ParticleBurst {
    float Time = 0;  // seconds into each cycle
    int Count = 10;
};

enum class ParticleShapeType { Cone, Sphere, Box };
enum class ParticleSimulationSpace { Local, World };

struct ParticleShape {
    ParticleShapeType Type = ParticleShapeType::Cone;
    float Angle = 25;  // cone half-angle, degrees
    float Radius = 0.5f;
    Vector3 Size{1, 1, 1};  // box
};

struct Particle {
    Vector3 position{0};  // in the emitter's local space or the world, by SimulationSpace
    Vector3 velocity{0};
    float startSize = 1;
    float size = 1;
    Color startColor;
    Color color;  // startColor, its alpha faded by age when FadeOut is set
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public Component {
  public:
    float Duration = 5;
    bool Looping = true;
    bool PlayOnAwake = true;
    float StartDelay = 0;
    ParticleRange StartLifetime{5};
    ParticleRange StartSpeed{5};
    ParticleRange StartSize{1};
    ParticleColorRange StartColor;
    float GravityModifier = 0;
    float EmissionRate = 10;  // particles per second
    std::vector<ParticleBurst> Bursts;
    ParticleShape Shape;
    ParticleSimulationSpace SimulationSpace = ParticleSimulationSpace::Local;
    int MaxParticles = 1000;  // the pool size; emission beyond it is dropped
    bool FadeOut = true;      // alpha falls linearly to 0 over each particle's life
    uint32_t RandomSeed = 0;  // 0: seeded from the shared generator at each Play
    // The colour of the system's own material: every particle is drawn in its colour times this.
    Color MaterialColor = Color::White();

    // Starts emission from the beginning of the cycle, keeping any particles still alive; a system
    // that is already emitting carries on. withChildren also plays the systems on active objects below.
    void Play() { Play(true); }
    void Play(bool withChildren);
    // Stops emitting; live particles finish their lives. withChildren reaches every system below,
    // switched-off ones included, and so does Clear's.
    void Stop() { Stop(true); }
    void Stop(bool withChildren);
    // Removes every live particle; emission carries on if playing.
    void Clear() { Clear(true); }
    void Clear(bool withChildren);
    bool IsPlaying() const { return m_playing; }
    bool IsEmitting() const { return m_emitting; }
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    // Live particles, for the renderer: positions are local or world by SimulationSpace.
    std::span<const Particle> Particles() const { return m_particles; }
    Vector3 WorldPosition(const Particle& p) const;
    // Seconds into the current cycle.
    float CycleTime() const { return m_cycleTime; }

    // Advances by dt seconds of game time; the updater calls it. Returns true when the system has
    // just died after a Play and its stopped notification is due.
    bool Simulate(float dt);
    void SendStopped();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Emit(int count);
    void EmitOver(float from, float to, bool lastStep);

    std::vector<Particle> m_particles;
    RandomGenerator m_random;
    float m_delayLeft = 0;
    float m_cycleTime = 0;
    float m_rateCarry = 0;  // fractional particles owed by the emission rate
    bool m_playing = false;
    bool m_emitting = false;
    bool m_stopPending = false;  // a stopped notification is owed once the system dies
    bool m_registered = false;
};

template <>
struct FieldCodec<ParticleRange> {
    static void Read(const nlohmann::json& v, ParticleRange& out, FieldReader& r);
    static void Copy(const ParticleRange& src, ParticleRange& dst, const RemapTable&) { dst = src; }
};

template <>
struct FieldCodec<ParticleColorRange> {
    static void Read(const nlohmann::json& v, ParticleColorRange& out, FieldReader& r);
    static void Copy(const ParticleColorRange& src, ParticleColorRange& dst, const RemapTable&) { dst = src; }
};

}  // namespace engine
