#pragma once
// Component look-up by type without a dynamic_cast per look-up. Every concrete component type gets
// a small index (its slot) the first time one is asked about; every type T that code looks for
// keeps a table from slot to "is a T", filled by one dynamic_cast per pair. After that a
// GetComponent<T> is an array read per component.
//
// Main thread only, like the rest of the scene.

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

// The slot of c's concrete type.
int ComponentTypeSlot(const Component& c);

namespace detail {
template <typename T>
bool SlotIsA(int slot, Component* sample) {
    // One table per T, shared by every engine: 0 unknown, 1 yes, 2 no.
    static std::vector<uint8_t> table;
    if (size_t(slot) >= table.size()) table.resize(size_t(slot) + 16, 0);
    uint8_t& known = table[size_t(slot)];
    if (known == 0) known = dynamic_cast<T*>(sample) ? 1 : 2;
    return known == 1;
}
}  // namespace detail

// c as a T, or nullptr; what dynamic_cast<T*>(c) gives.
template <typename T>
T* ComponentCast(Component* c) {
    if (!c || !detail::SlotIsA<std::remove_const_t<T>>(ComponentTypeSlot(*c), c)) return nullptr;
    if constexpr (requires { static_cast<T*>(c); })
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);  // an interface beside Component: rare, and known to succeed
}

template <typename T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<const T>(const_cast<Component*>(c));
}

}  // namespace engine
