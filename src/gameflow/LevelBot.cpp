#include "gameflow/LevelBot.h"

#include <unordered_map>

namespace {
std::unordered_map<std::string, LevelBotFactory>& Factories() {
    static std::unordered_map<std::string, LevelBotFactory> factories;
    return factories;
}
}  // namespace

LevelBotRegistration::LevelBotRegistration(const std::string& levelFolder, LevelBotFactory factory) {
    Factories()[levelFolder] = std::move(factory);
}

std::unique_ptr<LevelBot> CreateLevelBot(const std::string& levelFolder, const BotSettings& settings) {
    auto it = Factories().find(levelFolder);
    return it == Factories().end() ? nullptr : it->second(settings);
}
