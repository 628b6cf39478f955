/*
 * Plays sound effects through a pool of audio sources that are cloned from one template as demand
 * grows. A static call resolves a clip name through a dictionary, takes an idle source, sets it up
 * and starts a routine that watches it until playback ends. The enabled flag is the pool's only
 * record of use: enabled means taken, disabled means free. The static calls do nothing until Awake
 * has published the instance.
 */
#include "device/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipRecipe.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

AudioManager* AudioManager::Instance = nullptr;

void AudioManager::Awake() {
    engine::Log::Info("[AudioManager] Awake");
    Instance = this;
}

void AudioManager::Start() {
    Init();
}

void AudioManager::OnDestroy() {
    // A manager destroyed after another has taken over must not unpublish its successor.
    if (Instance == this) Instance = nullptr;
}

void AudioManager::Init() {
    // The template stays out of audioSourceList, so it is neither handed out nor trimmed.
    engine::GameObject* go = GetEngine().CreateGameObject("BaseAudioSource", &GetTransform());
    baseSource = go->AddComponent<engine::AudioSource>();
    baseSource->PlayOnAwake = true;
    baseSource->Loop = false;
    // Names that don't resolve are left out here, and GetClipByName tries them again on request.
    for (const std::string& name : audioClips)
        if (const engine::AudioClip* clip = engine::AudioClips::Get(name)) audioClipDic[name] = clip;
}

// Looks in the dictionary first, then loads by clipResourcePath and remembers the result. Failures
// are not remembered, so a missing name is looked up and logged on each request.
const engine::AudioClip* AudioManager::GetClipByName(std::string_view name) {
    if (auto it = audioClipDic.find(name); it != audioClipDic.end()) return it->second;
    engine::Log::Info("<color=blue> 未序列化该音效 </color>{}", name);
    if (clipResourcePath.empty()) {
        engine::Log::Info("<color=blue> Resources路径为空 </color>{}", name);
        return nullptr;
    }
    const engine::AudioClip* clip = nullptr;
    if (clipResourcePath == engine::AudioClips::kFolder) {
        clip = engine::AudioClips::Get(std::string(name));
    } else if (auto* system = GetEngine().GetSystem<engine::AudioSystem>()) {
        // Another folder: synthesise its recipe into the shared cache under the full path.
        std::string path = clipResourcePath + "/" + std::string(name);
        // With folder "Sfx" and name "Hit" the key is "Sfx/Hit", which keeps it apart from a plain
        // "Hit". Without a recipe, clip stays null and the failure branch below handles it.
        if (auto* recipe = GetEngine().GetContent().Load<engine::AudioClipRecipe>(path))
            clip = system->Clips().Add(path, recipe->Synthesize(engine::AudioClip::kSampleRate));
    }
    if (!clip) {
        engine::Log::Info("<color=red> Resources加载失败 </color>{}", name);
        return nullptr;
    }
    audioClipDic.emplace(name, clip);
    return clip;
}

engine::AudioSource* AudioManager::TakeSource() {
    for (engine::AudioSource* s : audioSourceList)
        if (!s->IsEnabled()) {
            // Enabling claims the source at once, so a second sound in the same frame can't take
            // it too.
            s->SetEnabled(true);
            return s;
        }
    // A sound may be requested after Awake but before Start has built the template.
    if (!baseSource) Init();
    engine::GameObject* copy = GetEngine().Instantiate(baseSource->GetGameObject(), &GetTransform());
    auto* source = copy->GetComponent<engine::AudioSource>();
    audioSourceList.push_back(source);
    return source;
}

engine::AudioSource* AudioManager::Play(const engine::AudioClip* clip, const engine::Vector3& pos,
                                        float volume, bool loop) {
    // An unresolved name arrives here as null, so it takes no source from the pool.
    if (!clip) return nullptr;
    engine::AudioSource* source = TakeSource();
    source->GetTransform().SetPosition(pos);
    // A reused source still carries its last sound's settings, so loop, clip and volume are all
    // set before playing.
    source->Loop = loop;
    source->SetClip(clip);
    source->Volume = volume;
    source->Play();
    StartRoutine(Watch(source));
    return source;
}

// At the end of each frame, after the audio system has moved playback on, a source that has
// finished goes back to the pool.
engine::Routine AudioManager::Watch(engine::AudioSource* source) {
    // Waiting comes before the first check, so even a very short sound keeps its source until the
    // end of the frame. A looping source stays taken until something stops it.
    do {
        co_await engine::WaitEndOfFrame();
    } while (source->IsPlaying());
    source->SetEnabled(false);
    Trim();
}

void AudioManager::Trim() {
    // Above the limit all idle sources go, not just the surplus. With a limit of 2 and three
    // sources, one still playing, both idle ones are destroyed.
    if (int(audioSourceList.size()) <= emptySourceCount) return;
    std::erase_if(audioSourceList, [this](engine::AudioSource* s) {
        if (s->IsEnabled()) return false;
        GetEngine().Destroy(&s->GetGameObject());
        return true;
    });
}

void AudioManager::PlaySound(std::string_view clipName, float volume) {
    PlaySound(clipName, engine::Vector3(0), volume);
}

void AudioManager::PlaySound(std::string_view clipName, const engine::Vector3& pos, float volume) {
    if (!Instance) return;
    Instance->Play(Instance->GetClipByName(clipName), pos, volume, false);
}

void AudioManager::PlaySound(const engine::AudioClip* clip, const engine::Vector3& pos, float volume) {
    if (!Instance) return;
    Instance->Play(clip, pos, volume, false);
}

engine::AudioSource* AudioManager::PlaySoundLoop(std::string_view clipName, float volume) {
    return PlaySoundLoop(clipName, engine::Vector3(0), volume);
}

// The caller stops the loop through the returned source and should then drop the pointer, because
// Watch frees the source for reuse or destruction. Null means no manager or no clip.
engine::AudioSource* AudioManager::PlaySoundLoop(std::string_view clipName, const engine::Vector3& pos,
                                                 float volume) {
    if (!Instance) return nullptr;
    return Instance->Play(Instance->GetClipByName(clipName), pos, volume, true);
}

void AudioManager::PlayButtonSound() {
    PlaySound("Button_01", 1.f);
}

ENGINE_REGISTER_TYPE(AudioManager, engine::Component, "AudioManager") {
    type.Field("audioClips", &AudioManager::audioClips);
    type.Field("clipResourcePath", &AudioManager::clipResourcePath);
    type.Field("emptySourceCount", &AudioManager::emptySourceCount, engine::FieldRange::Count());
}
