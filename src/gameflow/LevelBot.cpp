/*
 * Keeps the table of bot factories by level folder and records which pointers a bot holds down, so
 * that ReleaseAll can lift them at the end of a level.
 */
#include "gameflow/LevelBot.h"

#include <algorithm>
#include <unordered_map>

#include "engine/input/Input.h"

namespace {
// Built on first call, because registrations are static objects in other files and may run before
// this file's own statics exist.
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

void LevelBot::Press(int pointerId, const engine::Vector2& at) {
    engine::Input::Press(pointerId, at);
    // Dropping the old entry first keeps one entry per pointer, so a repeated press still gets one
    // release from ReleaseAll.
    std::erase_if(m_held, [&](auto& h) { return h.first == pointerId; });
    m_held.push_back({pointerId, at});
}

void LevelBot::Move(int pointerId, const engine::Vector2& at) {
    engine::Input::Move(pointerId, at);
    for (auto& h : m_held)
        if (h.first == pointerId) h.second = at;
}

void LevelBot::Release(int pointerId, const engine::Vector2& at) {
    engine::Input::Release(pointerId, at);
    std::erase_if(m_held, [&](auto& h) { return h.first == pointerId; });
}

void LevelBot::ReleaseAll() {
    for (auto& [id, at] : m_held) engine::Input::Release(id, at);
    m_held.clear();
    for (BotFinger& finger : m_fingers) finger.Lift();
}

void LevelBot::TickFingers(double now) {
    for (BotFinger& finger : m_fingers) finger.Tick(now);
}

float LevelBot::Gaussian() {
    float sum = 0;
    for (int i = 0; i < 4; ++i) sum += m_random.Value();
    // Four uniforms from 0 to 1 have mean 2 and variance 4/12, hence the factor root 3: a sum of 3
    // gives 1.73, the limit 4 gives 3.46.
    return (sum - 2.f) * 1.7320508f;
}

BotFinger& LevelBot::Finger(int pointerId) {
    for (BotFinger& finger : m_fingers)
        if (finger.PointerId() == pointerId) return finger;
    // Growing the vector can move its elements, so a reference from an earlier call must not be
    // kept across a call with a new id.
    return m_fingers.emplace_back(pointerId);
}
