#include "engine/core/Object.h"

#include "engine/core/ObjectHandle.h"

namespace engine {

namespace {
uint64_t g_nextId = 1;
// Slots given back, reused last-in first-out so that the table stays as small as the busiest moment.
std::vector<uint32_t>& FreeSlots() {
    static auto* free = new std::vector<uint32_t>();  // outlives every object, static ones included
    return *free;
}
}  // namespace

Object::Object() : m_id(g_nextId++), m_slot(ObjectSlots::Acquire(*this)) {}

Object::~Object() { ObjectSlots::Release(m_slot); }

std::vector<ObjectSlots::Slot>& ObjectSlots::Table() {
    static auto* table = [] {
        auto* t = new std::vector<Slot>();
        t->reserve(4096);
        FreeSlots().reserve(4096);
        return t;
    }();
    return *table;
}

uint32_t ObjectSlots::Acquire(Object& object) {
    std::vector<Slot>& table = Table();
    std::vector<uint32_t>& free = FreeSlots();
    if (free.empty()) {
        table.push_back({&object, 1});
        return uint32_t(table.size() - 1);
    }
    uint32_t slot = free.back();
    free.pop_back();
    table[slot].object = &object;
    return slot;
}

void ObjectSlots::Release(uint32_t slot) {
    Slot& s = Table()[slot];
    s.object = nullptr;
    // A new generation for whoever takes the slot next; 0 stays the mark of an empty handle.
    if (++s.generation == 0) s.generation = 1;
    FreeSlots().push_back(slot);
}

size_t ObjectSlots::InUse() { return Table().size() - FreeSlots().size(); }

}  // namespace engine
