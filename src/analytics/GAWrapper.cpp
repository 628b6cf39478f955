#include "analytics/GAWrapper.h"

#include "engine/core/Log.h"

void GAWrapper::DE_Enter() { engine::Log::Info("analytics: design homepage:enter"); }
void GAWrapper::OnProgressionStart(int level) { engine::Log::Info("analytics: progression Start level {}", level); }
void GAWrapper::OnProgressionComplete(int level) { engine::Log::Info("analytics: progression Complete level {}", level); }
void GAWrapper::OnProgressionFailScore(int level) { engine::Log::Info("analytics: progression Fail level {}", level); }
void GAWrapper::PE_StartGameTimes(int level) { engine::Log::Info("analytics: start game times {}", level); }
void GAWrapper::PE_StartMiniGameTimes(int level, const std::string& miniGame) {
    engine::Log::Info("analytics: start mini-game {} at level {}", miniGame, level);
}
void GAWrapper::PE_StartGamePeople(int level) { engine::Log::Info("analytics: first start of level {}", level); }
void GAWrapper::PE_CompleteGamePeople(int level) { engine::Log::Info("analytics: complete level {}", level); }
void GAWrapper::PE_FailGameTimes(int level) { engine::Log::Info("analytics: fail level {}", level); }
void GAWrapper::PE_FailGamePeople(int level) { engine::Log::Info("analytics: first failure of level {}", level); }
void GAWrapper::PE_ResetClickCount(int level, int count) {
    engine::Log::Info("analytics: level {} restarted {} times", level, count);
}
int GAWrapper::GetRemoteInt(const std::string& key, int defaultValue) { return defaultValue; }
