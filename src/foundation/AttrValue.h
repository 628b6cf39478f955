#pragma once
// Values that survive a restart of the app: each binds one preference key to an in-memory copy,
// writes through to the store on every change (no save step, no comparison with the old value) and
// tells its listeners. Owned by the player profile (User), the skin catalogue and the A/B group; they
// know nothing of the game. Main thread only.

#include <climits>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A multicast change callback: listeners run synchronously, in order of subscription. Subscribe
// returns the handle that Unsubscribe takes.
template <typename Arg>
class Multicast {
  public:
    using Handler = std::function<void(Arg)>;

    int Subscribe(Handler handler) {
        m_handlers.emplace_back(m_next, std::move(handler));
        return m_next++;
    }
    void Unsubscribe(int handle) {
        std::erase_if(m_handlers, [&](const auto& h) { return h.first == handle; });
    }
    bool HasSubscribers() const { return !m_handlers.empty(); }
    // Calls the listeners subscribed when the call starts, so one that subscribes or unsubscribes
    // others from inside a callback changes only later notifications.
    void Invoke(Arg value) const {
        auto handlers = m_handlers;
        for (auto& h : handlers) h.second(value);
    }

  private:
    std::vector<std::pair<int, Handler>> m_handlers;
    int m_next = 1;
};

// An integer under its key, kept within [Min, Max]: a stored value outside is replaced by Default
// with one warning (the file was damaged or edited), and a value set outside is held at the nearer
// end, so that arithmetic on a value that is in range cannot overflow.
class IntAttrValue {
  public:
    IntAttrValue(std::string name, int defaultValue, int min = INT_MIN, int max = INT_MAX);

    int Value() const { return m_value; }
    void Value(int value);
    // Loads the stored value (Default when missing or out of range), writes it back and notifies once.
    void Init();

    int m_value = 0;
    Multicast<int> onChanged;
    const std::string Name;
    const int Default;
    const int Min;
    const int Max;
};

// The stored integer under key, or def when it is missing or outside [min, max] (with one warning
// naming the key, the value and the range).
int ReadStoredInt(const std::string& key, int def, int min, int max);
// value held within [min, max]; a value outside is logged once as a fault of the caller.
int ClampStoredInt(const std::string& key, long long value, int min, int max);

// A boolean stored as the integer 1 or 0; any non-zero integer reads as true.
class BoolAttrValue {
  public:
    BoolAttrValue(std::string name, bool defaultValue);

    bool Value() const { return m_value; }
    void Value(bool value);
    void Init();

    bool m_value = false;
    Multicast<bool> onChanged;
    const std::string Name;
    const bool Default;
};

// A string under its key; callers read m_value directly.
class StringAttrValue {
  public:
    StringAttrValue(std::string name, std::string defaultValue);

    void Value(std::string value);
    void Init();

    std::string m_value;
    Multicast<const std::string&> onChanged;
    const std::string Name;
    const std::string Default;
};

// A list of integers stored as one text, "3|7|12" (an empty list is the empty text). Listeners get
// the list itself. Init loads the stored list; an Add before any Init loads it first, so that adding
// to a list built at start-up never overwrites the elements stored by an earlier run.
class IntListAttrValue {
  public:
    IntListAttrValue(std::string name, std::string defaultValue);

    void Add(int v);
    // Writes the whole list under Name, then notifies.
    void Save();
    // Loads the stored text (Default when missing), skipping and logging pieces that are not integers,
    // then saves it back and notifies once, like the other values' Init.
    void Init();

    std::vector<int> m_value;
    Multicast<const std::vector<int>&> onChanged;
    const std::string Name;
    const std::string Default;

  private:
    void Load();
    bool m_loaded = false;
};
