#pragma once
// The holder that creates one app-wide service object of type T; Game asks it for each service on
// first request. T keeps its constructor private and befriends Singleton<T>, so nobody else can
// build one. The instance is shared, so a later Create replaces the holder's copy without pulling
// the object from under a caller that cached the earlier one.

#include <memory>

namespace GGame {

template <typename T>
class Singleton {
  public:
    Singleton() = delete;

    static std::shared_ptr<T> Create() {
        _instance = std::shared_ptr<T>(new T());
        return _instance;
    }
    // The stored instance, or nullptr before the first Create.
    static T* Instance() { return _instance.get(); }

  private:
    inline static std::shared_ptr<T> _instance;
};

}  // namespace GGame
