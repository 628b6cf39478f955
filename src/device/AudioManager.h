#pragma once
// Plays the game's sounds by name.

#include <string>

class AudioManager {
public:
    static void PlaySound(const std::string& name, float volume = 1.f);
    static void PlayButtonSound();
};
