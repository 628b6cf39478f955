/*
 * Turns the state of a catalogue into JSON text and back, and moves that text between m_save and
 * the preference store. Reading is all or nothing: the record helpers throw on a member of the
 * wrong kind, and Parse catches that and returns an empty state. Writing sends whatever m_save
 * holds, so SaveItems rebuilds it from the items before calling Store.
 */
#include "shop/ShopData.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace {

using nlohmann::json;

// A count or an index of a record: a whole number from 0 up that fits an int, else the default with
// one warning (a value like 2147483648 would otherwise wrap round).
int Count(const json& j, const char* key, int def) {
    if (!j.contains(key)) return def;
    const json& v = j.at(key);
    if (!v.is_number_integer())
        throw std::runtime_error(std::string("\"") + key + "\" is not a whole number");
    // The parser keeps non-negative numbers as unsigned, and one above the int64 range would turn
    // negative if read as signed, so each kind is compared in its own type. A stored -3 fails the
    // signed test and gives the default.
    if (v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(INT_MAX)
                               : v.get<int64_t>() >= 0 && v.get<int64_t>() <= INT_MAX)
        return v.get<int>();
    engine::Log::Warn("the stored shop state has \"{}\" {}, outside 0 to {}; using {}", key, v.dump(),
                      INT_MAX, def);
    return def;
}

// Field-wise and tolerant: a missing member keeps the record's default, a member of the wrong
// kind makes the whole text unreadable.
ShopItemData::Save RecordFrom(const json& j) {
    if (!j.is_object()) throw std::runtime_error("a record is not an object");
    ShopItemData::Save s;
    s.Index = Count(j, "Index", s.Index);
    if (j.contains("Used")) s.Used = j.at("Used").get<bool>();
    if (j.contains("Lock")) s.Lock = j.at("Lock").get<bool>();
    s.VideoWatched = Count(j, "VideoWatched", s.VideoWatched);
    if (j.contains("SubSaves")) {
        const json& subs = j.at("SubSaves");
        if (!subs.is_array()) throw std::runtime_error("\"SubSaves\" is not an array");
        // Sub-records pass through the same checks, so one bad member in a nested record rejects
        // the whole text.
        for (const json& sub : subs) s.SubSaves.push_back(RecordFrom(sub));
    }
    return s;
}

json RecordTo(const ShopItemData::Save& s) {
    // Starts as an array so that an item without sub-records writes [] and not null, which
    // RecordFrom would reject.
    json subs = json::array();
    for (const auto& sub : s.SubSaves) subs.push_back(RecordTo(sub));
    return json{{"Index", s.Index},
                {"Used", s.Used},
                {"Lock", s.Lock},
                {"VideoWatched", s.VideoWatched},
                {"SubSaves", std::move(subs)}};
}

}  // namespace

ShopData::SaveData ShopData::Parse(const std::string& text, const std::string& sname) {
    SaveData save;
    // No text, a JSON null and an object without "Datas" all count as nothing stored yet and give
    // an empty state without an error in the log.
    if (text.empty()) return save;
    try {
        json doc = json::parse(text);
        if (doc.is_null()) return save;
        if (!doc.is_object()) throw std::runtime_error("the text is not an object");
        if (!doc.contains("Datas")) return save;
        const json& datas = doc.at("Datas");
        if (!datas.is_array()) throw std::runtime_error("\"Datas\" is not an array");
        for (const json& record : datas) save.Datas.push_back(RecordFrom(record));
    } catch (const std::exception& e) {
        engine::Log::Error("the stored shop state \"{}\" is damaged ({}); starting from the catalogue", sname,
                           e.what());
        // Returns a fresh state, because save may already hold the records read before the bad
        // one.
        return SaveData{};
    }
    return save;
}

std::string ShopData::ToJson(const SaveData& save) {
    json datas = json::array();
    for (const auto& record : save.Datas) datas.push_back(RecordTo(record));
    return json{{"Datas", std::move(datas)}}.dump();
}

void ShopData::Load(const std::string& sname) {
    m_save = Parse(engine::Prefs::Get().GetString(sname, ""), sname);
}

void ShopData::InitOnce() {
    // InitItems sets m_inited before it does anything else, so later calls leave the items as play
    // has changed them.
    if (!m_inited) Init();
}

engine::PreferenceStore::Batch ShopData::BeginBatch() {
    // The caller has to keep the returned batch alive around its writes, as InitItems does with a
    // local.
    return engine::Prefs::Get().BeginBatch();
}

void ShopData::Store(const std::string& key) {
    engine::Prefs::Get().SetString(key, ToJson(m_save));
}
