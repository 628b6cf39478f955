#pragma once
// The main-thread queue of the stand-in SDKs: what a real SDK would deliver later from its own
// thread (a finished fetch, an init callback, the remote values arriving) is posted here and run on
// the main thread, after LateUpdate of a later frame, in the order posted. Each engine has its own
// queue, so callbacks of an engine that is gone never reach the next one.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {
class Engine;
}

namespace platform {

class ServicePump : public engine::EngineSystem {
  public:
    explicit ServicePump(engine::Engine& engine);

    // Runs fn `frames` frames from now (at least one). Without an engine there is no main loop to
    // wait for, so fn runs at once.
    static void Post(std::function<void()> fn, int frames = 1);
    // Runs fn once `seconds` of real time have passed, and no earlier than the next frame.
    static void PostAfterRealSeconds(std::function<void()> fn, double seconds);

    void AfterLateUpdate() override;

  private:
    struct Item {
        uint64_t frame;
        double realTime;
        std::function<void()> fn;
    };
    static void Add(int frames, double seconds, std::function<void()> fn);

    engine::Engine& m_engine;
    std::vector<Item> m_items;
};

}  // namespace platform
