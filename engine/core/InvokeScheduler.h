#pragma once
// Delayed calls of named operations, on scaled game time. Several pending calls of one operation
// may coexist; cancelling removes them all. A call holds its host by handle: once the host is
// destroyed its calls never run, even before the engine has cancelled them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ObjectHandle.h"

namespace engine {

class Component;
struct Clock;
struct OpInfo;

class InvokeScheduler {
public:
    explicit InvokeScheduler(const Clock& clock) : m_clock(clock) { m_calls.reserve(128); }

    // False when the component's type has no such operation.
    bool Schedule(Component& host, std::string_view operation, float delay, float repeatRate);
    void Cancel(const Component& host);
    void Cancel(const Component& host, std::string_view operation);
    bool IsPending(const Component& host, std::string_view operation) const;
    size_t Count() const { return m_calls.size(); }
    void RunDue();

private:
    struct Call {
        ObjectHandle<Component> host;
        const OpInfo* op;
        double due;
        uint64_t minFrame;
        float repeatRate;  // 0: once
        bool cancelled;
    };
    const Clock& m_clock;
    std::vector<Call> m_calls;
};

}  // namespace engine
