#pragma once
// A multicast callback: listeners run in the order they were added. Widgets (a button's click),
// input (finger up) and game relays use it for their run-time listeners.
//
// Listeners added while Invoke runs are first called by the next Invoke; listeners removed while it
// runs are skipped from that moment on.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    // The handle removes the listener again.
    int AddListener(Listener fn) {
        m_listeners.push_back({m_nextHandle, std::make_shared<Listener>(std::move(fn))});
        return m_nextHandle++;
    }
    void RemoveListener(int handle) {
        for (auto& l : m_listeners)
            if (l.handle == handle) l.handle = 0;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : m_listeners) l.handle = 0;
        Compact();
    }
    size_t ListenerCount() const {
        size_t n = 0;
        for (auto& l : m_listeners) n += l.handle != 0;
        return n;
    }

    void Invoke(Args... args) {
        ++m_invoking;
        const size_t count = m_listeners.size();
        for (size_t i = 0; i < count; ++i) {
            if (m_listeners[i].handle == 0 || !*m_listeners[i].fn) continue;
            // Held because a listener may add listeners and move the list.
            std::shared_ptr<Listener> keep = m_listeners[i].fn;
            (*keep)(args...);
        }
        --m_invoking;
        Compact();
    }

  private:
    struct Entry {
        int handle;
        std::shared_ptr<Listener> fn;
    };
    void Compact() {
        if (m_invoking) return;
        std::erase_if(m_listeners, [](const Entry& e) { return e.handle == 0; });
    }

    std::vector<Entry> m_listeners;
    int m_nextHandle = 1;
    int m_invoking = 0;
};

}  // namespace engine
