#include "device/AudioManager.h"

#include "engine/core/Log.h"

void AudioManager::PlaySound(const std::string& name, float volume) { engine::Log::Info("sound: {} at {}", name, volume); }
void AudioManager::PlayButtonSound() { PlaySound("Button_01"); }
