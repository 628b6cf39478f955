#pragma once
// The clip cache: a clip named "Win" is synthesised once from content/AudioClip/Win.json, the first
// time anyone asks for it, and kept for the engine's lifetime. The AudioSystem owns one; sources and
// the game's sound manager reach it through AudioClips::Get.

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class Content;

class AudioClips {
  public:
    static constexpr const char* kFolder = "AudioClip";

    explicit AudioClips(Content& content) : m_content(content) {}

    // The named clip, or nullptr (and one warning per name) when content has none; a broken recipe
    // throws ContentError.
    const AudioClip* Find(const std::string& name);
    // A clip made by code; when the name is taken the clip already there is kept and returned, since
    // sources may be playing it.
    const AudioClip* Add(const std::string& name, std::vector<float> samples);

    // Find on the current engine's cache.
    static const AudioClip* Get(const std::string& name);

  private:
    Content& m_content;
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> m_clips;
    std::unordered_set<std::string> m_missing;
};

}  // namespace engine
