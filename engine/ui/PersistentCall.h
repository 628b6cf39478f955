#pragma once
// A call bound in content to an event (a button's click, a pointer trigger, a finger-up relay): the
// operation of a component on an object of the same template, named by relative path, with an
// optional fixed argument.
//
//   "OnClick": [{"target": "Panel/Retry", "component": "FailScreen", "operation": "OnClickRetry", "arg": 3}]
//
// Without "target" the call goes to the object that owns the event; without "component" to the
// first component there that has the operation; without "arg" it receives the event's own argument
// (for instance the pointer event data), or none.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class GameObject;

struct PersistentCall {
    GameObject* Target = nullptr;
    std::string TypeName;
    std::string Operation;
    OpArg Arg;
};

// Calls each binding in order. A binding whose object is gone, or that names nothing there, is
// logged and skipped, so one broken binding does not stop the rest.
void InvokePersistentCalls(const std::vector<PersistentCall>& calls, GameObject& owner,
                           const OpArg& eventArg);

template <>
struct FieldCodec<PersistentCall> {
    static void Read(const nlohmann::json& v, PersistentCall& out, FieldReader& r);
    static void Copy(const PersistentCall& src, PersistentCall& dst, const RemapTable& remap) {
        dst = src;
        dst.Target = RemapPointer(src.Target, remap);
    }
};

}  // namespace engine
