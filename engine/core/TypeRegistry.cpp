/*
 * Keeps one TypeInfo per registered class and finds it by content name or by C++ type. Field and
 * operation lookups start at the most derived type and climb through Base, so a derived entry
 * hides a base entry of the same name.
 */
#include "engine/core/TypeRegistry.h"

#include <stdexcept>

namespace engine {

TypeRegistry& TypeRegistry::Get() {
    // Built on first use, because registrations in other .cpp files run during static
    // initialization, in no fixed order between files.
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(std::string name, std::type_index type, std::type_index base) {
    if (m_byName.count(name)) throw std::logic_error("type \"" + name + "\" is registered twice");
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    info->baseType = base;
    TypeInfo& ref = *info;
    // The record lives on the heap, so this pointer and the returned reference survive a rehash of
    // m_byName.
    m_byType[type] = &ref;
    m_byName.emplace(std::move(name), std::move(info));
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = m_byName.find(std::string(name));
    return it == m_byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeInfo::Base() const { return TypeRegistry::Get().Find(baseType); }

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        for (auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const OpInfo* TypeInfo::FindOperation(std::string_view op) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        for (auto& o : t->operations)
            if (o.name == op) return &o;
    return nullptr;
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
    if (const TypeInfo* b = Base()) b->ForEachField(fn);
    for (auto& f : fields) fn(f);
}

}  // namespace engine
