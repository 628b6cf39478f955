#pragma once
// A simple clip player: a few clips by name, one playing at a time, with no state machine. Used by
// levels and screens that open a box, unlock a wheel or count coins: Play("Box_Open"), Stop(), set a
// clip's time and Sample() the pose. The AnimationSystem advances the playing clip on scaled time
// while the player is active and enabled; events in its clips fire as with an Animator.
//
// Content fields: "Clip" (the default clip's path), "Clips" (paths of the other clips; the default
// is added when missing), "PlayAutomatically" (play the default clip whenever the player is switched
// on and nothing is playing). Clips are named by their "name", else the last part of their path;
// a clip can also be named by its path.

#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationSystem;

class Animation : public Component {
  public:
    AnimationClipRef Clip;
    std::vector<AnimationClipRef> Clips;
    bool PlayAutomatically = true;

    // Plays a clip from its current time (0 unless set, or after it ended or was stopped), stopping
    // every other clip; a clip that is already playing goes on. False when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    // Stops every clip (or one) and rewinds it; the pose stays where it is.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    bool HasClip(std::string_view name);

    // Time of one clip, in seconds or normalised; the clip becomes the one Sample() shows.
    void SetTime(std::string_view name, float seconds);
    float GetTime(std::string_view name);
    void SetNormalizedTime(std::string_view name, float normalizedTime);
    float GetNormalizedTime(std::string_view name);
    void SetSpeed(std::string_view name, float speed);
    float GetLength(std::string_view name);
    // The default clip's name, "" without clips.
    std::string_view DefaultClipName();

    // Writes the pose of the playing clip (else the last one played or timed, else the default) now.
    void Sample();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Called by the AnimationSystem once per frame.
    void Advance(float dt);

  private:
    struct ClipState {
        const AnimationClip* clip = nullptr;
        std::string path;
        double time = 0;
        float speed = 1;
        bool playing = false;
        bool entryPending = false;
        ClipBinding binding;
    };

    AnimationSystem& System();
    void EnsureReady();
    ClipState* Find(std::string_view name);
    ClipState* Current();
    void ApplyPose(ClipState& s);

    AnimationSystem* m_system = nullptr;
    std::vector<ClipState> m_clips;  // the default clip first
    int m_current = -1;
    bool m_ready = false;
    uint32_t m_serial = 0;
};

}  // namespace engine
