#pragma once
// A scene object: a name, tag, layer and activation, one Transform and a list of components.
//
// Objects are created by the Engine (CreateGameObject, Instantiate, scene loads) and owned by it;
// game code holds plain pointers, valid until the end of the frame in which the object is destroyed,
// and an ObjectHandle where a reference must outlive that.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Engine;
class Scene;

class GameObject final : public Object {
  public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    Engine& GetEngine() const { return m_engine; }
    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    Scene* GetScene() const;

    const std::string& GetTag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int GetLayer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // Components. AddComponent runs Awake and OnEnable at once when the object is active.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AddComponentByName(std::string_view typeName);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    template <typename T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : m_components)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    // Self first, then depth-first through the children.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : m_transform.Children())
            if (auto* t = child->GetGameObject().template GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // Self, then each ancestor in turn.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &m_transform; t; t = t->Parent())
            if (auto* c = t->GetGameObject().template GetComponent<T>()) return c;
        return nullptr;
    }

    // Persist across replacing scene loads.
    bool IsDontDestroyOnLoad() const { return m_dontDestroyOnLoad; }

  private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    friend class Content;
    friend class TemplateBuilder;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        GetComponents(out);
        for (Transform* child : m_transform.Children())
            child->GetGameObject().CollectInChildren(out, includeInactive);
    }
    void AttachComponent(std::unique_ptr<Component> c);
    // Recomputes activeInHierarchy for this subtree and runs Awake/OnEnable/OnDisable as it changes.
    void RefreshActivation(bool parentActive);

    Engine& m_engine;
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_live = false;  // attached to a scene; until then nothing is awoken
    bool m_dontDestroyOnLoad = false;
    Scene* m_scene = nullptr;  // set on roots only
};

}  // namespace engine
