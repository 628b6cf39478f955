#pragma once
// A weak reference to a scene object or a component: it reads as empty once the object is destroyed
// (from the moment Destroy marks it, so also while the object waits for the end of its frame), and it
// never resolves to another object that later takes the same place in memory or in the table.
//
//   auto self = engine::ObjectHandle<CoinReward>(this);
//   Ads::Instance->ShowRewardedVideo([self](bool shown, bool rewarded, Advertiser) {
//       CoinReward* screen = self.Get();
//       if (!screen) return;  // the screen closed while the video played
//       ...
//   });
//
// Every Object takes a slot of one table when it is made and gives it back when it is freed; a slot
// that is given back counts up its generation. A handle is the slot and the generation it was made
// with: eight bytes, copied freely, resolved with one comparison and no allocation. Main thread only,
// like the objects themselves.

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// The table of slots behind the handles. Objects register themselves; game code does not call it.
class ObjectSlots {
public:
    struct Slot {
        Object* object;
        uint32_t generation;  // never 0, which an empty handle carries
    };

    static uint32_t Acquire(Object& object);
    static void Release(uint32_t slot);
    static uint32_t GenerationOf(uint32_t slot) { return Table()[slot].generation; }
    // The live object in slot with generation, else nullptr.
    static Object* Resolve(uint32_t slot, uint32_t generation) {
        const std::vector<Slot>& table = Table();
        if (slot >= table.size()) return nullptr;
        const Slot& s = table[slot];
        if (s.generation != generation || !s.object || s.object->IsDestroyed()) return nullptr;
        return s.object;
    }
    // Slots in use, for tests and statistics.
    static size_t InUse();

private:
    static std::vector<Slot>& Table();
};

// T may be incomplete where a handle is only declared or copied (a member, say).
template <typename T>
class ObjectHandle {
public:
    ObjectHandle() = default;
    ObjectHandle(T* object) {  // NOLINT(google-explicit-constructor): a pointer reads as its handle
        static_assert(std::is_base_of_v<Object, T>, "handles refer to scene objects and components");
        if (object) {
            m_slot = object->Object::m_slot;
            m_generation = ObjectSlots::GenerationOf(m_slot);
        }
    }
    // A handle to a derived type reads as a handle to its base.
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    ObjectHandle(const ObjectHandle<U>& other) : m_slot(other.Slot()), m_generation(other.Generation()) {}

    // The object, or nullptr once it is destroyed (or for an empty handle).
    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "handles refer to scene objects and components");
        return static_cast<T*>(ObjectSlots::Resolve(m_slot, m_generation));
    }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = {}; }

    // Two handles are equal when they were made from the same object (or both empty).
    bool operator==(const ObjectHandle& other) const = default;
    // Whether the handle resolves to object; an empty one equals nullptr.
    bool operator==(const T* object) const { return Get() == object; }

    uint32_t Slot() const { return m_slot; }
    uint32_t Generation() const { return m_generation; }

private:
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

template <typename T>
ObjectHandle(T*) -> ObjectHandle<T>;

}  // namespace engine
