#pragma once
// A loaded scene: a name and its root objects. Objects kept across loads live in the engine's
// persistent scene.

#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
  public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    const std::string& GetName() const { return m_name; }
    const std::vector<GameObject*>& RootObjects() const { return m_roots; }
    bool IsLoaded() const { return m_loaded; }

  private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    std::string m_name;
    std::vector<GameObject*> m_roots;
    bool m_loaded = false;
    bool m_unloading = false;
    bool m_rootsLeaving = false;  // destroyed roots wait in m_roots until the engine sweeps them
};

}  // namespace engine
