#pragma once
// Camera shakes by impulse: an ImpulseSource sends an impulse (a world point and a velocity), and
// every ImpulseListener within Radius of that point shakes along the velocity's direction, with an
// amplitude of its length times AmplitudeGain, at Frequency, fading to nothing over Duration seconds
// of game time. A listener (on a camera) adds the shake to its local position after every other
// update and takes the previous frame's shake off first, so whatever else moves the camera is kept.
//
//   {"type": "ImpulseSource", "Duration": 0.3, "Frequency": 12, "AmplitudeGain": 0.05}
//   {"type": "ImpulseListener"}

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class ImpulseSource : public Component {
  public:
    float Duration = 0.3f;
    float Frequency = 12;         // oscillations a second
    float AmplitudeGain = 0.05f;  // world units of shake per unit of impulse velocity
    float Radius = 1000;          // listeners farther than this from the impulse feel nothing

    void GenerateImpulseAt(const Vector3& position, const Vector3& velocity);
    void GenerateImpulse(const Vector3& velocity) { GenerateImpulseAt(GetTransform().Position(), velocity); }

    // The summed shake at a listener's position at game time now.
    static Vector3 ShakeAt(const Vector3& listenerPosition, double now);
    static int LiveImpulses(double now);
};

class ImpulseListener : public Component {
  public:
    float Gain = 1;

    const Vector3& CurrentOffset() const { return m_applied; }

    void LateUpdate() override;
    void OnDisable() override;

  private:
    Vector3 m_applied{0};
};

}  // namespace engine
