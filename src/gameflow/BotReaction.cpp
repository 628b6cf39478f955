/*
 * Draws a reaction delay, stores one action with its due time, and hands that action out once when
 * polled after it.
 */
#include "gameflow/BotReaction.h"

float BotReaction::Delay(bool mayLapse) {
    float delay = m_random.Range(m_times.MinReaction, m_times.MaxReaction);
    // At skill 0.75 and LapseScale 1 a lapse comes in about one chance of four.
    if (mayLapse && m_random.Value() < (1 - m_skill) * m_times.LapseScale)
        delay += m_random.Range(m_times.MinLapse, m_times.MaxLapse);
    return delay;
}

void BotReaction::Plan(int action, double now, bool mayLapse) {
    PlanAt(action, now + Delay(mayLapse));
}

void BotReaction::PlanAt(int action, double at) {
    m_planned = action;
    m_at = at;
}

std::optional<int> BotReaction::Due(double now) {
    if (!m_planned || now < m_at) return std::nullopt;
    std::optional<int> action = m_planned;
    m_planned.reset();
    return action;
}
