/*
 * Drives coroutines through a shared RoutineState. Start runs a routine to its first wait; the
 * awaitable records in the state what it waits for and which coroutine to resume. ResumeDue and
 * ResumeEndOfFrame then check the states in start order and continue those that are due. Stopped
 * and finished routines are only marked, and Sweep frees them after a pass.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
RoutineState* g_current = nullptr;

// Restores the previous state on exit, also on an exception, so a routine that starts another is
// current again afterwards.
struct CurrentScope {
    RoutineState* saved;
    explicit CurrentScope(RoutineState* s) : saved(g_current) { g_current = s; }
    ~CurrentScope() { g_current = saved; }
};
}  // namespace

RoutineState* RoutineScheduler::Current() { return g_current; }

// Destroying the root is enough: an awaited Routine object lives in its parent's frame and
// destroys its own coroutine with it.
RoutineScheduler::~RoutineScheduler() {
    for (auto& s : m_states)
        if (s->root) s->root.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine.Valid()) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = m_nextId++;
    state->host = ObjectHandle<Object>(&host);
    state->root = routine.Release();
    state->leaf = state->root;
    // Must be set before the first resume, since the awaitables reach the state through the
    // promise.
    state->root.promise().state = state.get();
    // The state is on the heap, so this reference holds even if the routine starts others and the
    // vector grows.
    RoutineState& s = *state;
    m_states.push_back(std::move(state));
    Run(s);  // up to the first wait, as a started routine does
    return {s.id};
}

void RoutineScheduler::Run(RoutineState& s) {
    CurrentScope scope(&s);
    s.wait = WaitKind::None;
    s.running = true;
    // Resumes the innermost routine; when it ends, control passes up to its parents within this
    // same call.
    s.leaf.resume();
    s.running = false;
    if (s.root.done()) {
        s.stopped = true;
        m_needsSweep = true;
        // The routine is marked before the rethrow, so a failed one is never resumed and a later
        // sweep frees it.
        if (auto err = s.root.promise().error) std::rethrow_exception(err);
    }
}

// Only marks, because the routine may be stopping itself or a pass may be walking the list.
void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& s : m_states)
        if (s->id == handle.id) {
            s->stopped = true;
            m_needsSweep = true;
        }
}

void RoutineScheduler::StopAll(const Component& host) {
    const ObjectHandle<Object> h(const_cast<Component*>(&host));
    for (auto& s : m_states)
        if (s->host == h) {
            s->stopped = true;
            m_needsSweep = true;
        }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    // A finished routine counts as stopped, and one already swept is not found, so both give
    // false.
    for (auto& s : m_states)
        if (s->id == handle.id) return !s->stopped;
    return false;
}

size_t RoutineScheduler::Count() const {
    return std::count_if(m_states.begin(), m_states.end(), [](auto& s) { return !s->stopped; });
}

bool RoutineScheduler::HostLives(RoutineState& s) {
    if (s.host) return true;
    s.stopped = true;
    m_needsSweep = true;
    return false;
}

bool RoutineScheduler::Due(const RoutineState& s) const {
    switch (s.wait) {
        case WaitKind::None: return true;
        case WaitKind::Frames: return m_clock.frameCount >= uint64_t(s.until);
        // The frame check holds back even a zero wait: WaitSeconds(0) in frame 10 is due in frame
        // 11 at the earliest.
        case WaitKind::ScaledSeconds: return m_clock.frameCount >= s.minFrame && m_clock.time >= s.until;
        case WaitKind::RealSeconds: return m_clock.frameCount >= s.minFrame && m_clock.unscaledTime >= s.until;
        case WaitKind::Until: return m_clock.frameCount >= s.minFrame && s.predicate && s.predicate();
        case WaitKind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::ResumeDue() {
    // Routines started during this pass are appended and checked too; their waits end later.
    for (size_t i = 0; i < m_states.size(); ++i) {
        RoutineState& s = *m_states[i];
        // The order matters: Due may call a predicate that uses the host, so stopped routines and
        // dead hosts are ruled out first.
        if (s.stopped || s.running || !HostLives(s) || !Due(s)) continue;
        Run(s);
    }
    if (m_needsSweep) Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    // A routine that waits for the end of frame again has been passed and resumes next frame, but
    // one started during this pass is appended and can still resume in it.
    for (size_t i = 0; i < m_states.size(); ++i) {
        RoutineState& s = *m_states[i];
        if (s.stopped || s.running || s.wait != WaitKind::EndOfFrame || !HostLives(s)) continue;
        Run(s);
    }
    if (m_needsSweep) Sweep();
}

void RoutineScheduler::Sweep() {
    // Cleared first, so that a stop caused by a destructor below requests another sweep.
    m_needsSweep = false;
    // Survivors keep their order, and a stopped routine that is still running stays until a later
    // sweep.
    auto dead = std::stable_partition(m_states.begin(), m_states.end(), [](auto& s) { return !s->stopped || s->running; });
    // Move the dead out first: destroying a frame can run destructors that stop other routines.
    std::vector<std::unique_ptr<RoutineState>> doomed;
    doomed.reserve(std::distance(dead, m_states.end()));
    std::move(dead, m_states.end(), std::back_inserter(doomed));
    m_states.erase(dead, m_states.end());
    for (auto& s : doomed)
        if (s->root) s->root.destroy();
}

// Awaitables.

static RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }

void WaitFrames::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.leaf = h;
    s.wait = WaitKind::Frames;
    // WaitFrames(3) in frame 10 resumes in frame 13.
    s.until = double(Time::FrameCount() + uint64_t(frames));
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.leaf = h;
    s.wait = WaitKind::ScaledSeconds;
    s.until = Time::GetTime() + seconds;
    s.minFrame = Time::FrameCount() + 1;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.leaf = h;
    s.wait = WaitKind::RealSeconds;
    s.until = Time::UnscaledTime() + seconds;
    s.minFrame = Time::FrameCount() + 1;
}

void WaitUntil::await_suspend(Routine::Handle h) {
    RoutineState& s = StateOf(h);
    s.leaf = h;
    s.wait = WaitKind::Until;
    // The state keeps the predicate because Due calls it again in each pass until it returns true.
    s.predicate = std::move(predicate);
    s.minFrame = Time::FrameCount() + 1;
}

void WaitEndOfFrame::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.leaf = h;
    s.wait = WaitKind::EndOfFrame;
}

// The child shares the parent's state and becomes the leaf; returning its handle starts it at
// once, without going back to the scheduler.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    m_handle.promise().state = parent.promise().state;
    m_handle.promise().continuation = parent;
    parent.promise().state->leaf = m_handle;
    return m_handle;
}

// An error in an awaited routine reappears at the parent's co_await, where it can be caught;
// uncaught, it climbs to the root and out of Run.
void Routine::await_resume() {
    if (m_handle && m_handle.promise().error) std::rethrow_exception(m_handle.promise().error);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        // The continuation was set from a Routine handle in await_suspend, so its address converts
        // back to the typed handle.
        p.state->leaf = Routine::Handle::from_address(p.continuation.address());
        return p.continuation;
    }
    // A root has no parent to continue, so control returns to Run.
    return std::noop_coroutine();
}

}  // namespace engine
