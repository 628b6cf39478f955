#pragma once
// Maps content type names to C++ classes, and content field and operation names to members.
//
// Each class registers itself once, in its .cpp:
//
//   ENGINE_REGISTER_TYPE(RedGreenLightLevel, Level, "RedGreenLightLevel") {
//       type.Field("GreenDura", &RedGreenLightLevel::GreenDura, FieldRange::Seconds());
//       type.Field("Player", &RedGreenLightLevel::Player);        // a reference by relative path
//       type.Operation("OnStartHit", &RedGreenLightLevel::OnStartHit);
//   }
//
// A number field may declare the values it accepts (FieldRange.h); content outside them is refused.
// Fields are read from content templates and copied when an object is instantiated; operations are
// what delayed calls, animation events and content bindings (button clicks) call by name.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class DataAsset;

// The argument a named operation is called with: nothing, an int, a float, a string, or a pointer
// to a typed payload (pointer event data, a collider).
struct OpArg {
    enum class Kind { None, Int, Float, String, Pointer } kind = Kind::None;
    int i = 0;
    float f = 0;
    std::string s;
    const void* ptr = nullptr;
    std::type_index ptrType = typeid(void);

    static OpArg None() { return {}; }
    static OpArg Int(int v) { OpArg a; a.kind = Kind::Int; a.i = v; return a; }
    static OpArg Float(float v) { OpArg a; a.kind = Kind::Float; a.f = v; return a; }
    static OpArg String(std::string v) { OpArg a; a.kind = Kind::String; a.s = std::move(v); return a; }
    template <typename T>
    static OpArg Pointer(const T& v) {
        OpArg a;
        a.kind = Kind::Pointer;
        a.ptr = &v;
        a.ptrType = typeid(T);
        return a;
    }
};

// Fields and operations take the owner as a void pointer: an Object* for classes derived from
// Object (so that the cast back is a safe static_cast), else a pointer to the plain struct itself.
struct FieldInfo {
    std::string name;
    std::function<void(void* owner, const nlohmann::json& value, FieldReader& reader)> read;
    std::function<void(const void* src, void* dst, const RemapTable& remap)> copy;
};

struct OpInfo {
    std::string name;
    // False when the argument does not fit the operation's parameter.
    std::function<bool(Object& obj, const OpArg& arg)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(void);
    std::function<std::unique_ptr<Component>()> createComponent;
    std::function<std::unique_ptr<DataAsset>()> createAsset;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> operations;

    const TypeInfo* Base() const;
    const FieldInfo* FindField(std::string_view field) const;
    const OpInfo* FindOperation(std::string_view op) const;
    // Every field of this type and its bases, bases first.
    void ForEachField(const std::function<void(const FieldInfo&)>& fn) const;
};

class TypeRegistry {
public:
    static TypeRegistry& Get();
    TypeInfo& Add(std::string name, std::type_index type, std::type_index base);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <typename T>
    const TypeInfo* Find() const { return Find(std::type_index(typeid(T))); }
    const TypeInfo* FindFor(const Object& obj) const { return Find(std::type_index(typeid(obj))); }

private:
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> m_byName;
    std::unordered_map<std::type_index, TypeInfo*> m_byType;
};

namespace detail {
template <typename R, typename C, typename... A>
C ClassOf(R (C::*)(A...));
}  // namespace detail

template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    static T& Cast(void* p) {
        if constexpr (std::is_base_of_v<Object, T>) return static_cast<T&>(*static_cast<Object*>(p));
        else return *static_cast<T*>(p);
    }
    static const T& Cast(const void* p) { return Cast(const_cast<void*>(p)); }

    template <typename M, typename C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        m_info.fields.push_back(FieldInfo{
            std::move(name),
            [member](void* owner, const nlohmann::json& v, FieldReader& reader) {
                FieldCodec<M>::Read(v, Cast(owner).*member, reader);
            },
            [member](const void* src, void* dst, const RemapTable& remap) {
                FieldCodec<M>::Copy(Cast(src).*member, Cast(dst).*member, remap);
            }});
        return *this;
    }

    // A number field (or vector of numbers) that accepts only the values in range.
    template <typename M, typename C>
    TypeBuilder& Field(std::string name, M C::*member, FieldRange range) {
        static_assert(std::is_base_of_v<C, T>);
        static_assert(kRangeCheckable<M>, "ranges apply to numbers, vectors of numbers and Vector2/3");
        m_info.fields.push_back(
            FieldInfo{std::move(name),
                      [member, range](void* owner, const nlohmann::json& v, FieldReader& reader) {
                          M& field = Cast(owner).*member;
                          FieldCodec<M>::Read(v, field, reader);
                          CheckFieldRange(field, range, reader);
                      },
                      [member](const void* src, void* dst, const RemapTable& remap) {
                          FieldCodec<M>::Copy(Cast(src).*member, Cast(dst).*member, remap);
                      }});
        return *this;
    }

    template <typename C>
    TypeBuilder& Operation(std::string name, void (C::*fn)()) {
        m_info.operations.push_back({std::move(name), [fn](Object& o, const OpArg&) {
                                         (static_cast<T&>(o).*fn)();
                                         return true;
                                     }});
        return *this;
    }
    template <typename C>
    TypeBuilder& Operation(std::string name, void (C::*fn)(int)) {
        m_info.operations.push_back({std::move(name), [fn](Object& o, const OpArg& a) {
                                         if (a.kind == OpArg::Kind::Float) (static_cast<T&>(o).*fn)(int(a.f));
                                         else (static_cast<T&>(o).*fn)(a.i);
                                         return true;
                                     }});
        return *this;
    }
    template <typename C>
    TypeBuilder& Operation(std::string name, void (C::*fn)(float)) {
        m_info.operations.push_back({std::move(name), [fn](Object& o, const OpArg& a) {
                                         (static_cast<T&>(o).*fn)(a.kind == OpArg::Kind::Int ? float(a.i) : a.f);
                                         return true;
                                     }});
        return *this;
    }
    template <typename C>
    TypeBuilder& Operation(std::string name, void (C::*fn)(std::string)) {
        m_info.operations.push_back({std::move(name), [fn](Object& o, const OpArg& a) {
                                         (static_cast<T&>(o).*fn)(a.s);
                                         return true;
                                     }});
        return *this;
    }
    template <typename C>
    TypeBuilder& Operation(std::string name, void (C::*fn)(const std::string&)) {
        m_info.operations.push_back({std::move(name), [fn](Object& o, const OpArg& a) {
                                         (static_cast<T&>(o).*fn)(a.s);
                                         return true;
                                     }});
        return *this;
    }
    // An operation taking a typed payload, such as pointer event data.
    template <typename C, typename P>
    TypeBuilder& Operation(std::string name, void (C::*fn)(const P&)) {
        m_info.operations.push_back({std::move(name), [fn](Object& o, const OpArg& a) {
                                         if (a.kind != OpArg::Kind::Pointer || a.ptrType != typeid(P)) return false;
                                         (static_cast<T&>(o).*fn)(*static_cast<const P*>(a.ptr));
                                         return true;
                                     }});
        return *this;
    }

private:
    TypeInfo& m_info;
};

template <typename T, typename Base>
struct TypeRegistration {
    TypeRegistration(const char* name, void (*describe)(TypeBuilder<T>&)) {
        TypeInfo& info = TypeRegistry::Get().Add(name, typeid(T), typeid(Base));
        if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> &&
                      !std::is_abstract_v<T>) {
            info.createComponent = [] { return std::unique_ptr<Component>(new T()); };
        }
        if constexpr (std::is_base_of_v<DataAsset, T> && std::is_default_constructible_v<T> &&
                      !std::is_abstract_v<T>) {
            info.createAsset = [] { return std::unique_ptr<DataAsset>(new T()); };
        }
        TypeBuilder<T> builder(info);
        describe(builder);
    }
};

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
#define ENGINE_REGISTER_TYPE_IMPL(Type, Base, Name, Id)                                             \
    static void ENGINE_CONCAT(engine_describe_, Id)(::engine::TypeBuilder<Type> & type);             \
    static const ::engine::TypeRegistration<Type, Base> ENGINE_CONCAT(engine_registration_, Id)(    \
        Name, &ENGINE_CONCAT(engine_describe_, Id));                                                \
    static void ENGINE_CONCAT(engine_describe_, Id)([[maybe_unused]] ::engine::TypeBuilder<Type> & type)
// Registers Type, derived from Base (void for a root or a plain struct), under the content name Name.
#define ENGINE_REGISTER_TYPE(Type, Base, Name) ENGINE_REGISTER_TYPE_IMPL(Type, Base, Name, __COUNTER__)
