/*
 * Runs functions at once on the marked main thread and queues those from other threads until
 * Drain, with one mutex guarding both the queue and the thread id.
 */
#include "ads/AdMainThread.h"

#include <mutex>
#include <thread>
#include <vector>

namespace {

struct State {
    std::mutex mutex;
    std::vector<std::function<void()>> queued;
    std::thread::id main = std::this_thread::get_id();
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void AdMainThread::MarkMainThread() {
    std::lock_guard lock(S().mutex);
    S().main = std::this_thread::get_id();
}

bool AdMainThread::IsMainThread() {
    std::lock_guard lock(S().mutex);
    return S().main == std::this_thread::get_id();
}

void AdMainThread::Run(std::function<void()> fn) {
    // The check releases the mutex before fn runs, so fn may itself call Run.
    if (IsMainThread()) {
        fn();
        return;
    }
    std::lock_guard lock(S().mutex);
    S().queued.push_back(std::move(fn));
}

void AdMainThread::Drain() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(S().mutex);
        // Swapping the queue out lets the functions run without the lock, which is not recursive;
        // anything queued meanwhile waits for the next Drain.
        due.swap(S().queued);
    }
    for (auto& fn : due) fn();
}

void AdMainThread::ResetForTests() {
    std::lock_guard lock(S().mutex);
    S().queued.clear();
    S().main = std::this_thread::get_id();
}
