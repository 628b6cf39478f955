#pragma once
// Plays the game's short sound effects by name. Clips come from the list set in the content and
// then, on demand, from the content folder clipResourcePath; each sound plays on an audio source
// taken from a small pool, which grows while every source is busy and is trimmed back when sounds
// end. A scene object of the main scene; everything in the game plays its sounds through the static
// operations, which use Instance (and play nothing while there is none).

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class AudioManager : public engine::Component {
  public:
    static AudioManager* Instance;

    // Content: names of the clips known from the start.
    std::vector<std::string> audioClips;
    std::string clipResourcePath = "AudioClip";
    int emptySourceCount = 3;

    engine::AudioSource* baseSource = nullptr;
    std::vector<engine::AudioSource*> audioSourceList;
    // Looked up by a name's view: a sound played every few frames makes no string (past 10
    // characters, wasm32's libc++ puts even a short one on the heap).
    std::map<std::string, const engine::AudioClip*, std::less<>> audioClipDic;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Init();

    static void PlaySound(std::string_view clipName, float volume = 1.f);
    static void PlaySound(std::string_view clipName, const engine::Vector3& pos, float volume);
    static void PlaySound(const engine::AudioClip* clip, const engine::Vector3& pos, float volume);
    // The looping source, which the caller stops; none when the clip is not found.
    static engine::AudioSource* PlaySoundLoop(std::string_view clipName, float volume);
    static engine::AudioSource* PlaySoundLoop(std::string_view clipName, const engine::Vector3& pos,
                                              float volume);
    static void PlayButtonSound();

    const engine::AudioClip* GetClipByName(std::string_view name);

  private:
    engine::AudioSource* TakeSource();
    engine::AudioSource* Play(const engine::AudioClip* clip, const engine::Vector3& pos, float volume,
                              bool loop);
    engine::Routine Watch(engine::AudioSource* source);
    void Trim();
};
