/*
 * Decides when components wake, enable and disable as their object's activation changes. An object
 * counts as active when it and its ancestors are switched on, and both SetActive and the engine's
 * entry points lead to RefreshActivation, which applies a change to this object first and then to
 * its children. AttachComponent runs the same start-up steps for a component that arrives when the
 * object is already active.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : m_engine(engine), m_transform(*this) {
    m_name = std::move(name);
}

GameObject::~GameObject() = default;

Scene* GameObject::GetScene() const {
    const GameObject& root = const_cast<GameObject*>(this)->m_transform.Root().GetGameObject();
    return root.m_scene;
}

void GameObject::SetLayerRecursively(int layer) {
    m_layer = layer;
    for (Transform* c : m_transform.Children()) c->GetGameObject().SetLayerRecursively(layer);
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    // Before the object is live only the flag is kept; RefreshActivation reads it later.
    if (!m_live) return;
    Transform* parent = m_transform.Parent();
    RefreshActivation(parent ? parent->GetGameObject().ActiveInHierarchy() : true);
}

void GameObject::RefreshActivation(bool parentActive) {
    bool now = parentActive && m_activeSelf;
    bool was = m_activeInHierarchy;
    // Set before the callbacks, so a component added from Awake is started at once by
    // AttachComponent, and this loop then finds its flags set and skips it.
    m_activeInHierarchy = now;
    if (now && !was) {
        // Index loops: a callback may add components to this object.
        for (size_t i = 0; i < m_components.size(); ++i) {
            Component& c = *m_components[i];
            if (!c.m_awoken) {
                c.m_awoken = true;
                m_engine.Register(c);
                c.Awake();
            }
            // Checked after Awake, which may have disabled the component, switched the object off
            // or destroyed it.
            if (c.m_enabled && !c.m_enabledCalled && m_activeInHierarchy && !IsDestroyed()) {
                c.m_enabledCalled = true;
                c.OnEnable();
                m_engine.QueueStart(c);
            }
        }
    } else if (!now && was) {
        for (size_t i = 0; i < m_components.size(); ++i) {
            Component& c = *m_components[i];
            // Pairs OnDisable with an earlier OnEnable. m_awoken stays set, so switching on again
            // repeats OnEnable but not Awake.
            if (c.m_enabledCalled) {
                c.m_enabledCalled = false;
                c.OnDisable();
                c.StopAllRoutines();
                c.CancelInvoke();
            }
        }
    }
    // The callbacks above may have switched this object again; children follow what holds now.
    if (m_activeInHierarchy != now) return;
    for (size_t i = 0; i < m_transform.Children().size(); ++i)
        m_transform.Children()[i]->GetGameObject().RefreshActivation(now);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.m_gameObject = this;
    m_components.push_back(std::move(c));
    // Left unawoken here, the component gets its Awake when RefreshActivation first finds the
    // object active.
    if (!m_live || !m_activeInHierarchy) return;
    ref.m_awoken = true;
    m_engine.Register(ref);
    ref.Awake();
    if (ref.m_enabled && !ref.m_enabledCalled && m_activeInHierarchy && !IsDestroyed()) {
        ref.m_enabledCalled = true;
        ref.OnEnable();
        m_engine.QueueStart(ref);
    }
}

Component* GameObject::AddComponentByName(std::string_view typeName) {
    const TypeInfo* info = TypeRegistry::Get().Find(typeName);
    if (!info || !info->createComponent) {
        Log::Error("AddComponent: no component type named \"{}\"", typeName);
        return nullptr;
    }
    auto c = info->createComponent();
    Component* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
}

}  // namespace engine
