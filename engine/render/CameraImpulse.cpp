/*
 * Stores impulses in a ring owned by the current engine and turns them into a camera offset.
 * GenerateImpulseAt writes a slot, ShakeAt sums the slots still live at a position, and
 * ImpulseListener::LateUpdate puts that sum on its transform, remembering it in m_applied so that
 * it can be taken off again.
 */
#include "engine/render/CameraImpulse.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_TYPE(ImpulseSource, void, "ImpulseSource") {
    type.Field("Duration", &ImpulseSource::Duration);
    type.Field("Frequency", &ImpulseSource::Frequency);
    type.Field("AmplitudeGain", &ImpulseSource::AmplitudeGain);
    type.Field("Radius", &ImpulseSource::Radius);
}

ENGINE_REGISTER_TYPE(ImpulseListener, void, "ImpulseListener") {
    type.Field("Gain", &ImpulseListener::Gain);
}

namespace {
struct Impulse {
    Vector3 origin{0}, velocity{0};
    double start = 0;
    float duration = 0, frequency = 0, gain = 0, radius = 0;
    // The zero default duration keeps unused slots dead. The end is exclusive, so the fade never
    // divides by zero or goes negative.
    bool LiveAt(double now) const { return duration > 0 && now >= start && now < start + duration; }
};

// The impulses of one engine, in a fixed ring: a burst of impulses in one frame replaces the oldest
// instead of allocating, and a new engine starts with none.
class ImpulseChannel : public EngineSystem {
  public:
    explicit ImpulseChannel(Engine&) {}
    std::array<Impulse, 16> ring{};
    // The slot written next, which holds the oldest impulse once the ring is full.
    size_t next = 0;
};
ENGINE_REGISTER_SYSTEM(ImpulseChannel, 60);

ImpulseChannel* Channel() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<ImpulseChannel>() : nullptr;
}
}  // namespace

void ImpulseSource::GenerateImpulseAt(const Vector3& position, const Vector3& velocity) {
    auto* channel = GetEngine().GetSystem<ImpulseChannel>();
    if (!channel) return;
    // Copies the source's settings, so changing or removing the source leaves an impulse under way
    // as it was.
    channel->ring[channel->next] = {position, velocity, Time::GetTime(), Duration, Frequency, AmplitudeGain, Radius};
    channel->next = (channel->next + 1) % channel->ring.size();
}

Vector3 ImpulseSource::ShakeAt(const Vector3& listenerPosition, double now) {
    Vector3 sum(0);
    const ImpulseChannel* channel = Channel();
    if (!channel) return sum;
    for (const Impulse& i : channel->ring) {
        if (!i.LiveAt(now) || Vec3::Distance(i.origin, listenerPosition) > i.radius) continue;
        const float t = float(now - i.start);
        const float fade = 1.f - t / i.duration;
        // The quarter-turn phase makes the sine start at its peak. With velocity 2, gain 0.05,
        // frequency 12 and duration 0.3, the offset is 0.1 at t = 0; at t = 0.125 the fade is
        // 0.583 and the wave is at -1, giving -0.058.
        sum += i.velocity * (i.gain * fade * std::sin(2.f * 3.14159265f * i.frequency * t + 1.5707963f));
    }
    return sum;
}

int ImpulseSource::LiveImpulses(double now) {
    const ImpulseChannel* channel = Channel();
    if (!channel) return 0;
    return int(std::count_if(channel->ring.begin(), channel->ring.end(),
                             [&](const Impulse& i) { return i.LiveAt(now); }));
}

void ImpulseListener::LateUpdate() {
    Transform& t = GetTransform();
    // Taking off last frame's shake first keeps offsets from piling up.
    const Vector3 rest = t.LocalPosition() - m_applied;
    const Vector3 shake = ImpulseSource::ShakeAt(t.Position(), Time::GetTime()) * Gain;
    // Leaves an unshaken transform untouched. In the frame after a shake ends m_applied is still
    // set, so the position is written once more without it.
    if (shake == Vector3(0) && m_applied == Vector3(0)) return;
    m_applied = shake;
    t.SetLocalPosition(rest + shake);
}

void ImpulseListener::OnDisable() {
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() - m_applied);
    // Zeroed so that enabling the listener again does not subtract the same offset twice.
    m_applied = Vector3(0);
}

}  // namespace engine
