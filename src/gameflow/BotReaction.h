#pragma once
// How long a person takes to act on what they see, for the bots: a reaction time drawn from a range
// and, now and then at a lower skill, an inattentive lapse on top. It keeps one planned action at a
// time (a new plan replaces the one pending), due once its time has come.
//
//   m_reaction.Plan(Lift, now, /*mayLapse=*/true);
//   if (auto action = m_reaction.Due(now)) ...

#include <optional>

#include "engine/core/Random.h"

struct ReactionTimes {
    float MinReaction = 0.15f;
    float MaxReaction = 0.35f;
    // At skill s a lapse comes with probability (1 - s) * LapseScale per chance of one.
    float LapseScale = 1.0f;
    float MinLapse = 0.4f;
    float MaxLapse = 1.2f;
};

class BotReaction {
  public:
    BotReaction(engine::RandomGenerator& random, float skill, ReactionTimes times = {})
        : m_random(random), m_skill(skill), m_times(times) {}

    // Seconds until a person acts on something just seen; mayLapse lets inattention add to it.
    float Delay(bool mayLapse);
    // Plans action for a reaction delay from now, replacing any pending plan.
    void Plan(int action, double now, bool mayLapse = false);
    void PlanAt(int action, double at);
    void Cancel() { m_planned.reset(); }
    bool Planned() const { return m_planned.has_value(); }
    // The planned action once its time has come (the plan is then done), else nothing.
    std::optional<int> Due(double now);

    const ReactionTimes& Times() const { return m_times; }

  private:
    engine::RandomGenerator& m_random;
    float m_skill;
    ReactionTimes m_times;
    std::optional<int> m_planned;
    double m_at = 0;
};
