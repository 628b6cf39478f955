#pragma once
// Base of everything that lives in a scene: a name, an id and the "destroyed" mark.
//
// Destroy is deferred to the end of the frame; until then the object still answers queries, but
// IsDestroyed() is true and the engine gives it no further Start, Update or physics calls. Whatever
// must reach an object beyond the current frame holds an ObjectHandle (ObjectHandle.h), which reads
// as empty once the object is destroyed.

#include <cstdint>
#include <string>

namespace engine {

class Object {
public:
    virtual ~Object();

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    uint64_t GetInstanceID() const { return m_id; }
    bool IsDestroyed() const { return m_destroyed; }

protected:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string m_name;

private:
    friend class Engine;
    friend class GameObject;
    template <typename T>
    friend class ObjectHandle;
    uint64_t m_id;
    uint32_t m_slot;  // in the table behind the handles
    bool m_destroyed = false;
};

}  // namespace engine
