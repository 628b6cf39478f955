/*
 * Reads bindings from JSON content and carries them out when an event is raised. Read rejects
 * malformed bindings at load, while the receiving component is looked up afresh on each call, by
 * type name or, without one, by operation. A binding whose receiver is missing is logged and
 * skipped, and the rest still run.
 */
#include "engine/ui/PersistentCall.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

bool IsOfType(const Component& c, const std::string& typeName) {
    // Climbs the base types, so a binding that names "Graphic" also accepts an Image.
    for (const TypeInfo* t = TypeRegistry::Get().FindFor(c); t; t = t->Base())
        if (t->name == typeName) return true;
    return false;
}

bool HasOperation(const Component& c, const std::string& op) {
    const TypeInfo* t = TypeRegistry::Get().FindFor(c);
    return t && t->FindOperation(op);
}

Component* FindReceiver(GameObject& go, const PersistentCall& call) {
    // The first match in component order wins, so with several candidates on one object the later
    // ones are not called.
    for (auto& c : go.Components()) {
        if (c->IsDestroyed()) continue;
        if (call.TypeName.empty() ? HasOperation(*c, call.Operation) : IsOfType(*c, call.TypeName))
            return c.get();
    }
    return nullptr;
}

}  // namespace

void InvokePersistentCalls(const std::vector<PersistentCall>& calls, GameObject& owner,
                           const OpArg& eventArg) {
    // Index loop: a call may destroy the owner's components but never frees them mid-frame.
    for (size_t i = 0; i < calls.size(); ++i) {
        const PersistentCall& call = calls[i];
        GameObject* go = call.Target ? call.Target : &owner;
        if (go->IsDestroyed()) continue;
        Component* receiver = FindReceiver(*go, call);
        if (!receiver) {
            Log::Error("binding on \"{}\": \"{}\" has no {} with \"{}\"", owner.GetName(), go->GetName(),
                       call.TypeName.empty() ? "component" : call.TypeName, call.Operation);
            continue;
        }
        // The binding's own argument wins over the event's. Button passes None, so its bindings
        // receive a value only when they carry one.
        receiver->CallOperation(call.Operation, call.Arg.kind == OpArg::Kind::None ? eventArg : call.Arg);
    }
}

void FieldCodec<PersistentCall>::Read(const nlohmann::json& v, PersistentCall& out, FieldReader& r) {
    if (!v.is_object()) FieldTypeError("a binding {\"target\", \"component\", \"operation\", \"arg\"}", v);
    // Clears values left from an earlier read, so keys absent from the JSON end up at their
    // defaults.
    out = PersistentCall{};
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& value = it.value();
        r.Push(key);
        if (key == "target") {
            if (!value.is_string()) FieldTypeError("a path to an object", value);
            // The path is resolved later and written through this address, so out must stay in
            // place until then.
            GameObject** slot = &out.Target;
            r.DeferObjectPath(value.get<std::string>(), [slot](GameObject* go) { *slot = go; });
        } else if (key == "component") {
            if (!value.is_string()) FieldTypeError("a component type name", value);
            out.TypeName = value.get<std::string>();
            // Refusing unregistered names here is what lets the check after the loop use its
            // lookup without a null test.
            if (!TypeRegistry::Get().Find(out.TypeName))
                throw FieldError("no component type \"" + out.TypeName + "\"");
        } else if (key == "operation") {
            if (!value.is_string()) FieldTypeError("an operation name", value);
            out.Operation = value.get<std::string>();
        } else if (key == "arg") {
            // Integers are tested first because is_number() is true for them as well: 3 becomes an
            // Int and 3.0 a Float. A null leaves the argument None, so the event's own is passed.
            if (value.is_number_integer())
                out.Arg = OpArg::Int(value.get<int>());
            else if (value.is_number())
                out.Arg = OpArg::Float(value.get<float>());
            else if (value.is_string())
                out.Arg = OpArg::String(value.get<std::string>());
            else if (value.is_boolean())
                out.Arg = OpArg::Int(value.get<bool>() ? 1 : 0);
            else if (!value.is_null())
                FieldTypeError("a number, a string or a bool", value);
        } else {
            throw FieldError("unknown key \"" + key + "\" in a binding");
        }
        r.Pop();
    }
    if (out.Operation.empty()) throw FieldError("a binding needs an \"operation\"");
    // This check needs both names, so it waits until all keys are read. Without a component name
    // the operation can only be checked when the binding is invoked.
    if (!out.TypeName.empty()) {
        const TypeInfo* type = TypeRegistry::Get().Find(out.TypeName);
        if (!type->FindOperation(out.Operation))
            throw FieldError("\"" + out.TypeName + "\" has no operation \"" + out.Operation + "\"");
    }
}

}  // namespace engine
