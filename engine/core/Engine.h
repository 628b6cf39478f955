#pragma once
// The engine: owns every scene object, the clock, the scenes, the content, the routine and delayed
// call schedulers and the systems, and runs one frame at a time in a fixed order:
//
//   1  systems' BeginFrame (input polling)       8  routines, then delayed calls
//   2  scene loads and unloads asked for before  9  tweens
//   3  advance the clock                          10 animation (animation events fire here)
//   4  Start for components created since        11 LateUpdate
//   5  fixed steps: FixedUpdate, physics, contacts, then Start again
//   6  pointer events                             12 deferred destruction
//   7  Update                                     13 render    14 end-of-frame routines
//
// Objects created during a frame get Awake and OnEnable inside the creating call, and Start in the
// next Start pass (steps 4/5), so before their first Update; objects created by a Start are started
// in the same pass. One Engine exists at a time; Engine::Current() reaches it.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class Content;
class RoutineScheduler;
class InvokeScheduler;
struct OpArg;

class Engine {
  public:
    // contentDir: the folder content paths are resolved in.
    explicit Engine(std::string contentDir);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // One frame, fed the real time that passed since the last one.
    void Frame(float realDeltaTime);

    Clock& GetClock() { return m_clock; }
    const Clock& GetClock() const { return m_clock; }
    Content& GetContent() { return *m_content; }
    RoutineScheduler& Routines() { return *m_routines; }
    InvokeScheduler& Invokes() { return *m_invokes; }

    // Systems, added once at start-up, called in the order added.
    template <typename T, typename... Args>
    T& AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        m_systemIndex[typeid(T)] = s.get();
        m_systems.push_back(std::move(s));
        return ref;
    }
    template <typename T>
    T* GetSystem() const {
        auto it = m_systemIndex.find(typeid(T));
        return it == m_systemIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Objects.
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // A deep copy of a template or a live object; references inside the copied tree point at the
    // copies, references outside are kept. Under a parent the copy keeps the original's local pose.
    GameObject* Instantiate(GameObject& original, Transform* parent = nullptr);
    GameObject* Instantiate(GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    // Deferred to the end of the frame (or after delay seconds of game time); children go too.
    void Destroy(GameObject* go, float delay = 0);
    void Destroy(Component* c);
    void DontDestroyOnLoad(GameObject* go);
    // First active, live object (in creation order) with a component of type T in any loaded scene.
    // It looks only at the awoken components of the types that are a T, not at the whole scene.
    template <typename T>
    T* FindObjectOfType() const {
        GameObject* first = nullptr;
        ForEachAwokenOfType<T>([&](GameObject& o) {
            if (!first || o.GetInstanceID() < first->GetInstanceID()) first = &o;
        });
        return first ? first->GetComponent<T>() : nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<GameObject*> objects;
        ForEachAwokenOfType<T>([&](GameObject& o) { objects.push_back(&o); });
        std::sort(objects.begin(), objects.end(),
                  [](GameObject* a, GameObject* b) { return a->GetInstanceID() < b->GetInstanceID(); });
        objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
        std::vector<T*> out;
        for (GameObject* o : objects) o->GetComponents(out);
        return out;
    }
    GameObject* FindWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view name) const;
    size_t ObjectCount() const { return m_objects.size(); }

    // Scenes. Loads and unloads take effect at the start of the next frame.
    void LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(std::string_view name);
    Scene* GetActiveScene() const { return m_activeScene; }
    Scene* GetScene(std::string_view name) const;
    Scene& PersistentScene() { return *m_persistent; }
    // Notifications after a scene has loaded or unloaded; the handle removes the listener.
    int AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> fn);
    int AddSceneUnloadedListener(std::function<void(Scene&)> fn);
    void RemoveSceneListener(int handle);
    // Loads a scene right now, for drivers and tests that start from one.
    Scene& LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    // Asked by the game to stop; the driver reads it.
    void Quit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

    // Delivers an app pause or resume to every active component in the next frame's first step.
    void PostApplicationPause(bool paused) { m_pendingPause.push_back(paused); }

    // Systems and the content loader use these; game code does not.
    GameObject* CreatePrototypeObject(std::string name);
    void MakeLive(GameObject& root, Transform* parent);
    void DestroyImmediate(GameObject* go);
    void QueueStart(Component& c);
    const std::vector<std::unique_ptr<EngineSystem>>& Systems() const { return m_systems; }

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    void ApplySceneRequests();
    void RunStartPass();
    void RunFixedSteps();
    void ProcessDestroyQueue();
    void DestroyTree(GameObject& go);
    void AttachRoot(GameObject& go, Scene& scene);
    void DetachRoot(GameObject& go);
    void Register(Component& c);
    void Unregister(Component& c);
    void CompactBehaviours();
    template <typename Fn>
    void ForEachBehaviour(Fn&& fn);
    // fn(object) for each awoken component that is a T on an active, live object.
    template <typename T, typename Fn>
    void ForEachAwokenOfType(Fn&& fn) const {
        for (const std::vector<Component*>& list : m_awokenByType) {
            Component* sample = nullptr;
            for (Component* c : list)
                if (c) {
                    sample = c;
                    break;
                }
            if (!sample || !detail::SlotIsA<std::remove_const_t<T>>(ComponentTypeSlot(*sample), sample))
                continue;
            for (Component* c : list) {
                if (!c) continue;
                GameObject& o = c->GetGameObject();
                if (o.m_live && !o.IsDestroyed() && o.ActiveInHierarchy()) fn(o);
            }
        }
    }

    Clock m_clock;
    std::unique_ptr<Content> m_content;
    std::unique_ptr<RoutineScheduler> m_routines;
    std::unique_ptr<InvokeScheduler> m_invokes;
    std::vector<std::unique_ptr<EngineSystem>> m_systems;
    std::unordered_map<std::type_index, EngineSystem*> m_systemIndex;

    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Component*> m_behaviours;                 // awoken components, in creation order
    std::vector<std::vector<Component*>> m_awokenByType;  // the same, by type slot
    std::vector<Component*> m_startQueue;
    std::vector<GameObject*> m_destroyQueue;
    std::vector<Component*> m_componentDestroyQueue;
    struct TimedDestroy {
        GameObject* object;
        double at;
    };
    std::vector<TimedDestroy> m_timedDestroys;

    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_persistent;
    Scene* m_activeScene = nullptr;
    struct SceneRequest {
        std::string name;
        LoadSceneMode mode;
        bool unload;
    };
    std::vector<SceneRequest> m_sceneRequests;
    struct SceneListener {
        int handle;
        std::function<void(Scene&, LoadSceneMode)> loaded;
        std::function<void(Scene&)> unloaded;
    };
    std::vector<SceneListener> m_sceneListeners;
    int m_nextListener = 1;
    std::vector<bool> m_pendingPause;
    bool m_behavioursDirty = false;
    bool m_quitRequested = false;
};

}  // namespace engine
