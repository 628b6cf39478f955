#pragma once
// How one content field is read from JSON and copied when an object is instantiated.
//
// Supported: numbers, bools, strings, enums (by number or registered name), Vector2/3/4, Color
// ([r, g, b, a] or "#rrggbb[aa]"), Quaternion (Euler degrees), std::vector of any of these,
// registered plain structs (a JSON object), and references: a GameObject*, component pointer or handle by
// path relative to the template root ("Runners/Player"), a template by resource path
// ({"template": "Level/RedLight/Beam"}), or a data asset ({"asset": "Table/LevelTable_LevelDatas_a"}).

#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/FieldRange.h"
#include "engine/core/ObjectHandle.h"
#include "engine/math/Math.h"

namespace engine {

class Object;
class GameObject;
class Component;
class DataAsset;
struct TypeInfo;

// A field whose value does not fit; the loader adds the file, position and field name.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Originals to copies, for the references inside an instantiated tree.
using RemapTable = std::unordered_map<const Object*, Object*>;

// What the codecs need from the loader: deferred resolution of in-template paths, and resources.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    // Calls assign(object) once the whole template is built; a path that names nothing is an error.
    virtual void DeferObjectPath(const std::string& path, std::function<void(GameObject*)> assign) = 0;
    virtual GameObject* LoadTemplate(const std::string& path) = 0;
    virtual DataAsset* LoadAsset(const std::string& path) = 0;
    // Descends into a nested value, so that errors name the full field path.
    virtual void Push(const std::string& key) = 0;
    virtual void Pop() = 0;
};

// Names of an enumeration's values for content ("Gaming"), registered by the enum's owner.
void RegisterEnumNames(std::type_index type, std::vector<std::pair<std::string, int>> names);
bool LookupEnumName(std::type_index type, const std::string& name, int& value);
// True for a registered value, and for any value of an enumeration without registered names.
bool IsEnumValue(std::type_index type, int value);
// "one of \"Box\", \"Sphere\", …" for messages.
std::string EnumValuesText(std::type_index type);

// Reads a registered struct type's fields from a JSON object.
void ReadStruct(const TypeInfo& info, void* owner, const nlohmann::json& v, FieldReader& reader);
// Copies a registered struct type's fields one by one, so that references inside it (a list of
// colliders in a record) point into the copied tree as a component's own would.
void CopyStruct(const TypeInfo& info, const void* src, void* dst, const RemapTable& remap);
const TypeInfo* FindStructType(std::type_index type);

std::string JsonTypeName(const nlohmann::json& v);
[[noreturn]] void FieldTypeError(const char* expected, const nlohmann::json& got);

bool ReadColor(const nlohmann::json& v, Color& out);
Component* ComponentOfType(GameObject* go, bool (*isType)(const Component*));

template <typename T, typename = void>
struct FieldCodec;

template <typename T>
struct IsStdVector : std::false_type {};
template <typename T, typename A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};

// A JSON integer that fits T, or a finite JSON number that fits a floating-point T.
template <typename T>
bool JsonNumberFits(const nlohmann::json& v) {
    if constexpr (std::is_integral_v<T>) {
        if (v.is_number_unsigned()) return std::in_range<T>(v.get<uint64_t>());
        return v.is_number_integer() && std::in_range<T>(v.get<int64_t>());
    } else {
        double d = v.get<double>();
        return std::isfinite(d) && std::abs(d) <= double(std::numeric_limits<T>::max());
    }
}

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const nlohmann::json& v, T& out, FieldReader&) {
        if (!v.is_number()) FieldTypeError("a number", v);
        if constexpr (std::is_integral_v<T>) {
            if (!v.is_number_integer() && !v.is_number_unsigned()) FieldTypeError("an integer", v);
            if (!JsonNumberFits<T>(v))
                throw FieldError("expected an integer from " + std::to_string(std::numeric_limits<T>::min()) +
                                 " to " + std::to_string(std::numeric_limits<T>::max()) + ", got " +
                                 v.dump());
        } else {
            if (!JsonNumberFits<T>(v))
                throw FieldError("expected a finite number within the range of a float, got " + v.dump());
        }
        out = v.get<T>();
    }
    static void Copy(const T& src, T& dst, const RemapTable&) { dst = src; }
};

template <>
struct FieldCodec<bool> {
    static void Read(const nlohmann::json& v, bool& out, FieldReader&) {
        if (!v.is_boolean()) FieldTypeError("true or false", v);
        out = v.get<bool>();
    }
    static void Copy(const bool& src, bool& dst, const RemapTable&) { dst = src; }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& v, std::string& out, FieldReader&) {
        if (!v.is_string()) FieldTypeError("a string", v);
        out = v.get<std::string>();
    }
    static void Copy(const std::string& src, std::string& dst, const RemapTable&) { dst = src; }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Read(const nlohmann::json& v, T& out, FieldReader&) {
        int value = 0;
        if (v.is_number_integer()) {
            if (!JsonNumberFits<int>(v) || !IsEnumValue(typeid(T), value = v.get<int>()))
                throw FieldError("expected " + EnumValuesText(typeid(T)) + ", got " + v.dump());
        } else if (!v.is_string() || !LookupEnumName(typeid(T), v.get<std::string>(), value)) {
            throw FieldError("expected " + EnumValuesText(typeid(T)) + ", got " +
                             (v.is_string() ? v.dump() : JsonTypeName(v)));
        }
        out = static_cast<T>(value);
    }
    static void Copy(const T& src, T& dst, const RemapTable&) { dst = src; }
};

template <int N, typename V>
struct VectorCodec {
    static void Read(const nlohmann::json& v, V& out, FieldReader&) {
        if (!v.is_array() || v.size() != N) FieldTypeError(N == 2 ? "[x, y]" : N == 3 ? "[x, y, z]" : "[x, y, z, w]", v);
        for (int i = 0; i < N; ++i) {
            if (!v[i].is_number()) FieldTypeError("a number in the array", v[i]);
            if (!JsonNumberFits<float>(v[i]))
                throw FieldError("expected finite numbers in the array, got " + v[i].dump());
            out[i] = v[i].get<float>();
        }
    }
    static void Copy(const V& src, V& dst, const RemapTable&) { dst = src; }
};
template <> struct FieldCodec<Vector2> : VectorCodec<2, Vector2> {};
template <> struct FieldCodec<Vector3> : VectorCodec<3, Vector3> {};
template <> struct FieldCodec<Vector4> : VectorCodec<4, Vector4> {};

template <>
struct FieldCodec<Quaternion> {
    static void Read(const nlohmann::json& v, Quaternion& out, FieldReader& r) {
        Vector3 e;
        FieldCodec<Vector3>::Read(v, e, r);
        out = Quat::Euler(e);
    }
    static void Copy(const Quaternion& src, Quaternion& dst, const RemapTable&) { dst = src; }
};

template <>
struct FieldCodec<Color> {
    static void Read(const nlohmann::json& v, Color& out, FieldReader&) {
        if (!ReadColor(v, out)) FieldTypeError("a colour ([r, g, b, a] or \"#rrggbb\")", v);
    }
    static void Copy(const Color& src, Color& dst, const RemapTable&) { dst = src; }
};

template <typename T>
struct FieldCodec<std::vector<T>, void> {
    static void Read(const nlohmann::json& v, std::vector<T>& out, FieldReader& r) {
        if (!v.is_array()) FieldTypeError("an array", v);
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            r.Push(std::to_string(i));
            FieldCodec<T>::Read(v[i], out[i], r);
            r.Pop();
        }
    }
    static void Copy(const std::vector<T>& src, std::vector<T>& dst, const RemapTable& remap) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) FieldCodec<T>::Copy(src[i], dst[i], remap);
    }
};

template <typename T>
T* RemapPointer(T* p, const RemapTable& remap) {
    if (!p) return nullptr;
    auto it = remap.find(static_cast<const Object*>(p));
    return it == remap.end() ? p : static_cast<T*>(it->second);
}

// A reference to a scene object, or to a template.
template <>
struct FieldCodec<GameObject*> {
    static void Read(const nlohmann::json& v, GameObject*& out, FieldReader& r);
    static void Copy(GameObject* const& src, GameObject*& dst, const RemapTable& remap);
};
GameObject* ReadTemplateRef(const nlohmann::json& v, FieldReader& r);

template <typename T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Read(const nlohmann::json& v, T*& out, FieldReader& r) {
        out = nullptr;
        T** slot = &out;
        ReadRef(v, r, [slot](T* component) { *slot = component; });
    }
    static void Copy(T* const& src, T*& dst, const RemapTable& remap) { dst = RemapPointer(src, remap); }

    // Gives the referenced component to assign: at once for a template, once the path resolves for
    // a path, never for null.
    template <typename Assign>
    static void ReadRef(const nlohmann::json& v, FieldReader& r, Assign assign) {
        if (v.is_null()) return;
        if (v.is_object()) {
            T* found = Pick(ReadTemplateRef(v, r));
            if (!found) throw FieldError("the template has no component of the field's type");
            assign(found);
            return;
        }
        if (!v.is_string()) FieldTypeError("a path to an object", v);
        r.DeferObjectPath(v.get<std::string>(), [assign](GameObject* go) {
            T* found = Pick(go);
            if (!found) throw FieldError("the object at the path has no component of the field's type");
            assign(found);
        });
    }

  private:
    static T* Pick(GameObject* go) {
        return static_cast<T*>(
            ComponentOfType(go, [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }));
    }
};

template <typename T>
struct IsObjectHandle : std::false_type {};
template <typename T>
struct IsObjectHandle<ObjectHandle<T>> : std::true_type {};

// A component held by handle, written in content as its pointer would be.
template <typename T>
struct FieldCodec<ObjectHandle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Read(const nlohmann::json& v, ObjectHandle<T>& out, FieldReader& r) {
        out.Reset();
        ObjectHandle<T>* slot = &out;
        FieldCodec<T*>::ReadRef(v, r, [slot](T* component) { *slot = component; });
    }
    static void Copy(const ObjectHandle<T>& src, ObjectHandle<T>& dst, const RemapTable& remap) {
        dst = RemapPointer(src.Get(), remap);
    }
};

template <typename T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<DataAsset, T>>> {
    static void Read(const nlohmann::json& v, T*& out, FieldReader& r) {
        out = nullptr;
        if (v.is_null()) return;
        std::string path;
        if (v.is_string()) path = v.get<std::string>();
        else if (v.is_object() && v.contains("asset") && v["asset"].is_string()) path = v["asset"].get<std::string>();
        else FieldTypeError("a data asset path", v);
        out = dynamic_cast<T*>(r.LoadAsset(path));
        if (!out) throw FieldError("no data asset of the field's type at \"" + path + "\"");
    }
    static void Copy(T* const& src, T*& dst, const RemapTable&) { dst = src; }
};

// Registered plain structs, read member by member from a JSON object.
template <typename T>
struct FieldCodec<
    T, std::enable_if_t<std::is_class_v<T> && !std::is_base_of_v<Object, T> && !IsStdVector<T>::value &&
                        !IsObjectHandle<T>::value && std::is_copy_assignable_v<T>>> {
    static void Read(const nlohmann::json& v, T& out, FieldReader& r) {
        const TypeInfo* info = FindStructType(typeid(T));
        if (!info) throw FieldError("the field's type is not registered for content");
        ReadStruct(*info, &out, v, r);
    }
    static void Copy(const T& src, T& dst, const RemapTable& remap) {
        dst = src;
        if (const TypeInfo* info = FindStructType(typeid(T))) CopyStruct(*info, &src, &dst, remap);
    }
};

template <typename T>
inline constexpr bool kRangeCheckable = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
template <typename T>
inline constexpr bool kRangeCheckable<std::vector<T>> = kRangeCheckable<T>;
template <>
inline constexpr bool kRangeCheckable<Vector2> = true;
template <>
inline constexpr bool kRangeCheckable<Vector3> = true;

// Refuses a value read into a field outside the range its registration declares.
template <typename T>
void CheckFieldRange(const T& value, const FieldRange& range, FieldReader& r) {
    static_assert(kRangeCheckable<T>, "ranges apply to numbers, vectors of numbers and Vector2/3");
    if constexpr (IsStdVector<T>::value) {
        for (size_t i = 0; i < value.size(); ++i) {
            r.Push(std::to_string(i));
            CheckFieldRange(value[i], range, r);
            r.Pop();
        }
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!range.Contains(double(value)))
            throw FieldError("expected " + range.Describe() + ", got " + ShortNumber(double(value)));
    } else {
        for (int i = 0; i < T::length(); ++i)
            if (!range.Contains(double(value[i])))
                throw FieldError("expected components that are " + range.Describe() + ", got " +
                                 ShortNumber(value[i]));
    }
}

}  // namespace engine
