/*
 * Turns JSON content values into typed fields and copies those fields when an object is
 * instantiated. The templated codecs call these functions for enum names, colours, references and
 * registered structs, and a value that does not fit ends in a FieldError. ReadStruct and
 * CopyStruct walk a type's registered fields and hand each to its own read or copy function, so
 * nested structs recurse through the codecs. Object paths are resolved later through the
 * FieldReader, while templates are loaded at once.
 */
#include "engine/core/FieldCodec.h"

#include <cstdio>
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {
// A function-local static is built on first use, so names can be registered from another file's
// static initialisers whatever their order.
std::unordered_map<std::type_index, std::vector<std::pair<std::string, int>>>& EnumTable() {
    static std::unordered_map<std::type_index, std::vector<std::pair<std::string, int>>> table;
    return table;
}
}  // namespace

void RegisterEnumNames(std::type_index type, std::vector<std::pair<std::string, int>> names) {
    // Registering the same type again replaces its whole list.
    EnumTable()[type] = std::move(names);
}

// The match is exact, including case; on failure value is left untouched.
bool LookupEnumName(std::type_index type, const std::string& name, int& value) {
    auto it = EnumTable().find(type);
    if (it == EnumTable().end()) return false;
    for (auto& [n, v] : it->second)
        if (n == name) {
            value = v;
            return true;
        }
    return false;
}

bool IsEnumValue(std::type_index type, int value) {
    auto it = EnumTable().find(type);
    if (it == EnumTable().end()) return true;
    for (auto& [n, v] : it->second)
        if (v == value) return true;
    return false;
}

std::string EnumValuesText(std::type_index type) {
    auto it = EnumTable().find(type);
    if (it == EnumTable().end()) return "an enumeration value";
    std::string out = "one of ";
    for (size_t i = 0; i < it->second.size(); ++i) out += (i ? ", \"" : "\"") + it->second[i].first + "\"";
    return out;
}

std::string JsonTypeName(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "an integer";
        case nlohmann::json::value_t::number_float: return "a number";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::object: return "an object";
        default: return "a value";
    }
}

void FieldTypeError(const char* expected, const nlohmann::json& got) {
    throw FieldError(std::string("expected ") + expected + ", got " + JsonTypeName(got));
}

bool ReadColor(const nlohmann::json& v, Color& out) {
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < v.size(); ++i) {
            // The type test must come first, because JsonNumberFits converts to double and that
            // throws on a non-number.
            if (!v[i].is_number() || !JsonNumberFits<float>(v[i])) return false;
            c[i] = v[i].get<float>();
        }
        out = Color(c[0], c[1], c[2], c[3]);
        return true;
    }
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        unsigned r = 0, g = 0, b = 0, a = 255;
        // Checked up front because sscanf's %x would also take spaces, signs or a 0x prefix, and
        // could stop early without an error here.
        for (size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
        // "#ff8000" gives 255, 128 and 0, so about (1, 0.502, 0), with alpha staying at 255, which
        // becomes 1.
        std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b);
        if (s.size() == 9) std::sscanf(s.c_str() + 7, "%2x", &a);
        out = Color(r / 255.f, g / 255.f, b / 255.f, a / 255.f);
        return true;
    }
    return false;
}

// Returns the first match in component order; the type test is passed in so that the header's
// templates need no complete GameObject.
Component* ComponentOfType(GameObject* go, bool (*isType)(const Component*)) {
    if (!go) return nullptr;
    for (auto& c : go->Components())
        if (isType(c.get())) return c.get();
    return nullptr;
}

GameObject* ReadTemplateRef(const nlohmann::json& v, FieldReader& r) {
    if (!v.contains("template") || !v["template"].is_string())
        throw FieldError("expected {\"template\": \"<path>\"}, got an object without it");
    std::string path = v["template"].get<std::string>();
    GameObject* go = r.LoadTemplate(path);
    if (!go) throw FieldError("no template at \"" + path + "\"");
    return go;
}

void FieldCodec<GameObject*>::Read(const nlohmann::json& v, GameObject*& out, FieldReader& r) {
    out = nullptr;
    if (v.is_null()) return;
    if (v.is_object()) {
        out = ReadTemplateRef(v, r);
        return;
    }
    if (!v.is_string()) FieldTypeError("a path to an object or {\"template\": \"<path>\"}", v);
    // The field stays null until the path resolves, so its address must remain valid until then;
    // the vector codec resizes before it reads elements for this reason.
    GameObject** slot = &out;
    r.DeferObjectPath(v.get<std::string>(), [slot](GameObject* go) { *slot = go; });
}

void FieldCodec<GameObject*>::Copy(GameObject* const& src, GameObject*& dst, const RemapTable& remap) {
    dst = RemapPointer(src, remap);
}

const TypeInfo* FindStructType(std::type_index type) { return TypeRegistry::Get().Find(type); }

void ReadStruct(const TypeInfo& info, void* owner, const nlohmann::json& v, FieldReader& reader) {
    if (!v.is_object()) FieldTypeError("an object", v);
    for (auto it = v.begin(); it != v.end(); ++it) {
        const FieldInfo* f = info.FindField(it.key());
        // Pushed before the unknown-field check so that the error's path includes the offending
        // key. Fields missing from the JSON keep their current values.
        reader.Push(it.key());
        if (!f) throw FieldError("\"" + info.name + "\" has no field \"" + it.key() + "\"");
        f->read(owner, it.value(), reader);
        reader.Pop();
    }
}

void CopyStruct(const TypeInfo& info, const void* src, void* dst, const RemapTable& remap) {
    for (const FieldInfo& f : info.fields) f.copy(src, dst, remap);
}

}  // namespace engine
