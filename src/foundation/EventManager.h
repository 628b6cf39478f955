#pragma once
// The registry of named events, a service of GGame::Game. It is kept so that the service root can
// hand it out; nothing in the game registers or raises an event through it.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/Singleton.h"

// One subscriber of a named event.
struct EventListener {
    std::function<void()> Callback;
};

class EventManager {
  public:
    // Event name to its subscribers; empty until somebody registers.
    inline static std::map<std::string, std::vector<EventListener>> listeners;

  private:
    friend class GGame::Singleton<EventManager>;
    EventManager() = default;
};
