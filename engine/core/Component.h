#pragma once
// Base of all behaviour attached to a GameObject.
//
// Lifecycle, in the engine's fixed order: Awake (once, when the object first becomes active in the
// hierarchy), OnEnable (after Awake and on each later activation), Start (once, before the first
// Update, after the creating call has returned), Update, LateUpdate, FixedUpdate (per physics step),
// OnDisable (on deactivation and before destroy), OnDestroy (end of the frame of Destroy).
// Only components that are enabled and whose object is active in the hierarchy get these calls.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;
struct OpArg;

class Component : public Object {
  public:
    Component() = default;

    GameObject& GetGameObject() const { return *m_gameObject; }
    Transform& GetTransform() const { return m_gameObject->GetTransform(); }
    Engine& GetEngine() const { return m_gameObject->GetEngine(); }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_enabled && m_gameObject && m_gameObject->ActiveInHierarchy(); }

    template <typename T>
    T* GetComponent() const {
        return m_gameObject->GetComponent<T>();
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return m_gameObject->GetComponentInChildren<T>(includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() const {
        return m_gameObject->GetComponentInParent<T>();
    }

    // Routines hosted by this component; they stop when it is switched off or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed calls of a named operation (registered with the type), on scaled game time.
    // A delay of 0 calls it in the next frame.
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking(std::string_view operation) const;
    // Calls a named operation now; false (and a logged error) when the type has no such operation.
    bool CallOperation(std::string_view operation, const OpArg& arg);
    bool CallOperation(std::string_view operation);

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}

    // Physics notifications, sent after the step that produced them.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

  private:
    friend int ComponentTypeSlot(const Component& c);
    friend class GameObject;
    friend class Engine;
    friend class Content;
    friend class TemplateBuilder;

    GameObject* m_gameObject = nullptr;
    mutable int m_typeSlot = -1;  // ComponentTypeSlot's answer, once asked
    // Positions in the engine's lists, so that taking a component out costs no search.
    size_t m_behaviourIndex = 0;
    size_t m_byTypeIndex = 0;
    size_t m_startIndex = 0;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_startQueued = false;
    bool m_enabledCalled = false;  // OnEnable ran and OnDisable has not
};

}  // namespace engine
