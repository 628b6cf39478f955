#include "engine/audio/AudioClips.h"

#include "engine/audio/AudioClipRecipe.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

const AudioClip* AudioClips::Find(const std::string& name) {
    if (auto it = m_clips.find(name); it != m_clips.end()) return it->second.get();
    if (m_missing.count(name)) return nullptr;
    auto* recipe =
        name.empty() ? nullptr : m_content.Load<AudioClipRecipe>(std::string(kFolder) + "/" + name);
    if (!recipe) {
        m_missing.insert(name);
        Log::Warn("no audio clip \"{}\" in {}/", name, kFolder);
        return nullptr;
    }
    // The samples wait for the first mix, so a run without a sound device never makes them. The
    // content keeps its assets for the engine's lifetime, longer than this cache.
    auto clip = std::make_unique<AudioClip>(name, recipe->SampleCount(AudioClip::kSampleRate),
                                            [recipe] { return recipe->Synthesize(AudioClip::kSampleRate); });
    const AudioClip* raw = clip.get();
    m_clips[name] = std::move(clip);
    return raw;
}

const AudioClip* AudioClips::Add(const std::string& name, std::vector<float> samples) {
    m_missing.erase(name);
    auto& slot = m_clips[name];
    if (!slot) slot = std::make_unique<AudioClip>(name, std::move(samples));
    return slot.get();
}

const AudioClip* AudioClips::Get(const std::string& name) {
    auto* system = Engine::Current().GetSystem<AudioSystem>();
    return system ? system->Clips().Find(name) : nullptr;
}

}  // namespace engine
