#pragma once
// Owns the running routines and resumes them when their waits are over. Stopping marks a routine;
// its coroutine frame is freed at the next sweep, never while it runs.

#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
struct Clock;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : m_clock(clock) { m_states.reserve(256); }
    ~RoutineScheduler();

    RoutineHandle Start(Component& host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& host);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    // Resumes routines whose waits are over (end-of-frame waits only in the end-of-frame pass).
    void ResumeDue();
    void ResumeEndOfFrame();

    const Clock& GetClock() const { return m_clock; }
    // The state of the routine currently resuming or starting, for the awaitables.
    static RoutineState* Current();

private:
    void Run(RoutineState& s);
    void Sweep();
    bool Due(const RoutineState& s) const;
    // False, and the routine stopped, once its host is destroyed.
    bool HostLives(RoutineState& s);

    const Clock& m_clock;
    std::vector<std::unique_ptr<RoutineState>> m_states;
    uint64_t m_nextId = 1;
    bool m_needsSweep = false;
};

}  // namespace engine
