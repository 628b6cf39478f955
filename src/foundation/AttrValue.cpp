/*
 * Keeps preference values in memory and in the store together. A setter changes m_value first,
 * then writes the store, then calls the listeners, so a listener that reads either one sees the
 * new value. Init goes through the same write, which also stores the default for a missing key and
 * notifies once.
 */
#include "foundation/AttrValue.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

// def is returned as it is, without a check against min and max.
int ReadStoredInt(const std::string& key, int def, int min, int max) {
    auto& store = engine::Prefs::Get();
    int v = store.GetInt(key, def);
    if (v >= min && v <= max) return v;
    engine::Log::Warn("the stored value of '{}' is {}, outside {} to {}; using {}", key, v, min, max, def);
    return def;
}

// With a range of 0 to 100, -5 gives 0 and 250 gives 100. The long long parameter lets a caller
// pass a sum too big for int without it wrapping first.
int ClampStoredInt(const std::string& key, long long value, int min, int max) {
    if (value >= min && value <= max) return int(value);
    int held = value < min ? min : max;
    engine::Log::Warn("'{}' cannot hold {}; keeping {}", key, value, held);
    return held;
}

IntAttrValue::IntAttrValue(std::string name, int defaultValue, int min, int max)
    : Name(std::move(name)), Default(defaultValue), Min(min), Max(max) {}

void IntAttrValue::Value(int value) {
    m_value = ClampStoredInt(Name, value, Min, Max);
    engine::Prefs::Get().SetInt(Name, m_value);
    if (onChanged.HasSubscribers()) onChanged.Invoke(m_value);
}

void IntAttrValue::Init() {
    m_value = ReadStoredInt(Name, Default, Min, Max);
    Value(m_value);
}

BoolAttrValue::BoolAttrValue(std::string name, bool defaultValue)
    : Name(std::move(name)), Default(defaultValue) {}

void BoolAttrValue::Value(bool value) {
    m_value = value;
    engine::Prefs::Get().SetInt(Name, value ? 1 : 0);
    if (onChanged.HasSubscribers()) onChanged.Invoke(value);
}

void BoolAttrValue::Init() {
    m_value = engine::Prefs::Get().GetInt(Name, Default ? 1 : 0) != 0;
    Value(m_value);
}

StringAttrValue::StringAttrValue(std::string name, std::string defaultValue)
    : Name(std::move(name)), Default(std::move(defaultValue)) {}

void StringAttrValue::Value(std::string value) {
    m_value = std::move(value);
    engine::Prefs::Get().SetString(Name, m_value);
    if (onChanged.HasSubscribers()) onChanged.Invoke(m_value);
}

void StringAttrValue::Init() {
    m_value = engine::Prefs::Get().GetString(Name, Default);
    Value(m_value);
}

IntListAttrValue::IntListAttrValue(std::string name, std::string defaultValue)
    : Name(std::move(name)), Default(std::move(defaultValue)) {}

void IntListAttrValue::Add(int v) {
    if (!m_loaded) Load();
    m_value.push_back(v);
    Save();
}

void IntListAttrValue::Save() {
    std::string text;
    for (int v : m_value) {
        text += std::to_string(v);
        text += '|';
    }
    // The loop leaves a bar after the last number, "3|7|", and this drops it. An empty list has no
    // bar, and pop_back on an empty string is undefined.
    if (!text.empty()) text.pop_back();
    engine::Prefs::Get().SetString(Name, text);
    if (onChanged.HasSubscribers()) onChanged.Invoke(m_value);
}

void IntListAttrValue::Init() {
    Load();
    Save();
}

void IntListAttrValue::Load() {
    const std::string text = engine::Prefs::Get().GetString(Name, Default);
    m_value.clear();
    // Set before the early return, so an empty stored list also counts as loaded and Add does not
    // read it again.
    m_loaded = true;
    if (text.empty()) return;
    std::string_view rest = text;
    // "3|x|7" gives the pieces "3", "x" and "7" and leaves 3 and 7 in the list. The last piece has
    // no bar after it: substr with npos takes the rest, and the loop ends below.
    while (true) {
        size_t bar = rest.find('|');
        std::string_view piece = rest.substr(0, bar);
        int v = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
        // The whole piece must be one integer in range: "12x", "" and "99999999999" are not.
        if (ec == std::errc() && end == piece.data() + piece.size())
            m_value.push_back(v);
        else
            engine::Log::Warn("stored list '{}' has a piece that is not an integer: '{}'; skipped it", Name,
                              piece);
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
}
