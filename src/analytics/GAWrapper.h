#pragma once
// One operation per analytics event of the game. The analytics service stand-in is not wired yet:
// each event is written to the platform log with its event text, and remote values answer with
// their defaults.

#include <string>

class GAWrapper {
public:
    static void DE_Enter();
    static void OnProgressionStart(int level);
    static void OnProgressionComplete(int level);
    static void OnProgressionFailScore(int level);
    static void PE_StartGameTimes(int level);
    static void PE_StartMiniGameTimes(int level, const std::string& miniGame);
    static void PE_StartGamePeople(int level);
    static void PE_CompleteGamePeople(int level);
    static void PE_FailGameTimes(int level);
    static void PE_FailGamePeople(int level);
    static void PE_ResetClickCount(int level, int count);
    static int GetRemoteInt(const std::string& key, int defaultValue);
};
