/*
 * Runs the game's main loop and owns the scenes, objects, systems and clock it works on. Frame
 * drives them in a fixed order, from scene requests through starts, physics and updates to
 * destruction and rendering. Many changes asked for by callbacks wait: Destroy marks and queues,
 * LoadScene and UnloadScene queue a request, QueueStart queues a component, and Frame works these
 * off at set points. Objects begin as prototypes outside any scene and join the game through
 * MakeLive. Components keep their own positions in the shared lists, which Register, Unregister
 * and CompactBehaviours must keep in step.
 */
#include "engine/core/Engine.h"

#include "engine/prefs/Prefs.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/Content.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/Prefs.h"

namespace engine {

namespace {
// Cleared last in the destructor, so callbacks run during teardown can still use Current().
Engine* g_current = nullptr;

struct SystemFactory {
    int order;
    std::string name;
    EngineSystem* (*create)(Engine&);
};
// A static inside a function is built on first use, so a registration made during another source
// file's static initialisation finds the list ready.
std::vector<SystemFactory>& SystemFactories() {
    static std::vector<SystemFactory> list;
    return list;
}
}  // namespace

SystemRegistration::SystemRegistration(int order, const char* name, EngineSystem* (*create)(Engine&)) {
    SystemFactories().push_back({order, name, create});
}

Engine::Engine(std::string contentDir)
    : m_content(std::make_unique<Content>(*this, std::move(contentDir))),
      m_routines(std::make_unique<RoutineScheduler>(m_clock)),
      m_invokes(std::make_unique<InvokeScheduler>(m_clock)),
      m_persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
    if (g_current) throw std::logic_error("only one Engine may exist at a time");
    g_current = this;
    // m_persistent stays outside m_scenes, so a Single load does not clear it and GetScene does
    // not find it.
    m_persistent->m_loaded = true;
    // An empty scene to start in, so objects created before any load have a home.
    m_scenes.push_back(std::make_unique<Scene>("Untitled"));
    m_scenes.back()->m_loaded = true;
    m_activeScene = m_scenes.back().get();
    m_objects.reserve(1024);
    m_behaviours.reserve(1024);
    m_startQueue.reserve(256);

    // The stable sort keeps registration order among equals: orders 10, 5, 10 create the second,
    // then the first, then the third.
    auto factories = SystemFactories();
    std::stable_sort(factories.begin(), factories.end(), [](auto& a, auto& b) { return a.order < b.order; });
    for (auto& f : factories) {
        EngineSystem* s = f.create(*this);
        m_systemIndex[typeid(*s)] = s;
        m_systems.emplace_back(s);
    }
}

Engine::~Engine() {
    // Tear down like a quit: every live object gets OnDisable and OnDestroy, then systems go.
    for (auto& o : m_objects)
        if (o->m_live && !o->m_transform.Parent()) Destroy(o.get());
    // The callbacks run while schedulers and systems still exist, because DestroyTree calls into
    // them. Prototypes get no callbacks and are freed with m_objects.
    ProcessDestroyQueue();
    m_objects.clear();
    m_routines.reset();
    m_content.reset();
    m_systems.clear();
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no Engine exists");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

// ---------------------------------------------------------------------------------------------
// The frame.

template <typename Fn>
void Engine::ForEachBehaviour(Fn&& fn) {
    // Index loop: components awoken during the pass are appended and skipped until they start.
    for (size_t i = 0; i < m_behaviours.size(); ++i) {
        // Null where Unregister emptied the entry; m_started keeps out components still waiting
        // for their Start.
        Component* c = m_behaviours[i];
        if (!c || !c->m_started || c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        fn(*c);
    }
}

// The order of the steps matters to callers: scene changes come before the clock moves, Start
// before the first Update, and destruction before Render, so that systems render once this frame's
// destroyed objects are gone.
void Engine::Frame(float realDeltaTime) {
    for (auto& s : m_systems) s->BeginFrame();
    if (!m_pendingPause.empty()) {
        auto pauses = std::move(m_pendingPause);
        m_pendingPause.clear();
        for (bool p : pauses) ForEachBehaviour([p](Component& c) { c.OnApplicationPause(p); });
    }

    ApplySceneRequests();

    Clock& k = m_clock;
    // A negative time counts as 0. Only scaled time is capped: with a maximumDeltaTime of 0.1 and
    // a timeScale of 0.5, a hitch of 2 adds 2 to unscaledTime but 0.05 to time.
    k.unscaledDeltaTime = std::max(0.f, realDeltaTime);
    k.unscaledTime += k.unscaledDeltaTime;
    k.deltaTime = std::min(k.unscaledDeltaTime, k.maximumDeltaTime) * k.timeScale;
    k.time += k.deltaTime;
    k.frameCount += 1;

    RunStartPass();
    RunFixedSteps();

    for (auto& s : m_systems) s->DispatchInput();
    ForEachBehaviour([](Component& c) { c.Update(); });
    // Routines, delayed calls, tweens and animation all come before LateUpdate, which therefore
    // sees what they changed.
    m_routines->ResumeDue();
    m_invokes->RunDue();
    for (auto& s : m_systems) s->UpdateTweens();
    for (auto& s : m_systems) s->UpdateAnimation();
    ForEachBehaviour([](Component& c) { c.LateUpdate(); });
    for (auto& s : m_systems) s->AfterLateUpdate();

    // Erasing moves the next entry into place i, so i advances only past an entry that stays.
    for (size_t i = 0; i < m_timedDestroys.size();) {
        if (m_timedDestroys[i].at <= k.time) {
            Destroy(m_timedDestroys[i].object);
            m_timedDestroys.erase(m_timedDestroys.begin() + long(i));
        } else {
            ++i;
        }
    }
    ProcessDestroyQueue();
    for (auto& s : m_systems) s->Render();
    m_routines->ResumeEndOfFrame();
    // The frame's preference writes go to the disk together, off this thread.
    Prefs::EndFrame();
}

void Engine::RunStartPass() {
    // Components started here may create objects whose components join the queue: start those too.
    for (size_t i = 0; i < m_startQueue.size(); ++i) {
        Component* c = m_startQueue[i];
        if (!c) continue;
        // Cleared even when Start is skipped below, so that QueueStart accepts the component again
        // later.
        c->m_startQueued = false;
        if (c->m_started || c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        c->m_started = true;
        c->Start();
    }
    // Queued but switched off before their Start: they wait for their next OnEnable.
    m_startQueue.clear();
}

// Turns the frame's scaled time into whole steps and carries the rest over. With a fixedDeltaTime
// of 0.02, an accumulator of 0.05 runs two steps and leaves 0.01; a short frame may run none.
void Engine::RunFixedSteps() {
    Clock& k = m_clock;
    if (k.timeScale <= 0) return;
    k.fixedAccumulator += k.deltaTime;
    // Guard against float drift: a step is due when less than a microsecond is missing.
    while (k.fixedAccumulator + 1e-6 >= k.fixedDeltaTime) {
        k.fixedAccumulator -= k.fixedDeltaTime;
        k.fixedTime += k.fixedDeltaTime;
        k.inFixedStep = true;
        ForEachBehaviour([](Component& c) { c.FixedUpdate(); });
        for (auto& s : m_systems) s->PhysicsStep(k.fixedDeltaTime);
        k.inFixedStep = false;
        // Components awoken during the step get their Start before the next step or Update, which
        // would otherwise pass them by.
        RunStartPass();
    }
}

// ---------------------------------------------------------------------------------------------
// Components.

void Engine::Register(Component& c) {
    c.m_behaviourIndex = m_behaviours.size();
    m_behaviours.push_back(&c);
    size_t slot = size_t(ComponentTypeSlot(c));
    if (slot >= m_awokenByType.size()) m_awokenByType.resize(slot + 1);
    c.m_byTypeIndex = m_awokenByType[slot].size();
    m_awokenByType[slot].push_back(&c);
}

// Only empties the entries, so the indices of a ForEachBehaviour pass under way stay valid.
// Checking that an entry still holds this component makes a second call do nothing.
void Engine::Unregister(Component& c) {
    // By the positions the component keeps: no search, so tearing down n objects costs O(n). The
    // holes close once the frame's destruction is over.
    if (c.m_awoken && c.m_behaviourIndex < m_behaviours.size() && m_behaviours[c.m_behaviourIndex] == &c) {
        m_behaviours[c.m_behaviourIndex] = nullptr;
        auto& list = m_awokenByType[size_t(ComponentTypeSlot(c))];
        if (c.m_byTypeIndex < list.size() && list[c.m_byTypeIndex] == &c) list[c.m_byTypeIndex] = nullptr;
        m_behavioursDirty = true;
    }
    if (c.m_startQueued && c.m_startIndex < m_startQueue.size() && m_startQueue[c.m_startIndex] == &c)
        m_startQueue[c.m_startIndex] = nullptr;
}

// Entries after a hole move down and must be renumbered: [A, null, B] becomes [A, B] and B's index
// goes from 2 to 1. With the old index, Unregister would no longer find B.
void Engine::CompactBehaviours() {
    std::erase(m_behaviours, nullptr);
    for (size_t i = 0; i < m_behaviours.size(); ++i) m_behaviours[i]->m_behaviourIndex = i;
    for (auto& list : m_awokenByType) {
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i) list[i]->m_byTypeIndex = i;
    }
    m_behavioursDirty = false;
}

// A component is queued at most once at a time, and not again after its Start has run.
void Engine::QueueStart(Component& c) {
    if (c.m_started || c.m_startQueued) return;
    c.m_startQueued = true;
    c.m_startIndex = m_startQueue.size();
    m_startQueue.push_back(&c);
}

// ---------------------------------------------------------------------------------------------
// Objects.

GameObject* Engine::CreatePrototypeObject(std::string name) {
    m_objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    return m_objects.back().get();
}

GameObject* Engine::CreateGameObject(std::string name, Transform* parent) {
    GameObject* go = CreatePrototypeObject(std::move(name));
    MakeLive(*go, parent);
    return go;
}

void Engine::AttachRoot(GameObject& go, Scene& scene) {
    go.m_scene = &scene;
    scene.m_roots.push_back(&go);
}

void Engine::DetachRoot(GameObject& go) {
    if (!go.m_scene) return;
    auto& roots = go.m_scene->m_roots;
    roots.erase(std::remove(roots.begin(), roots.end(), &go), roots.end());
    go.m_scene = nullptr;
}

// Brings a prototype tree into the game, under parent or as a root. Activation happens before this
// returns, while Start waits for RunStartPass.
void Engine::MakeLive(GameObject& root, Transform* parent) {
    // Mark the whole tree live first, then run activation once from the root.
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->m_live = true;
        for (Transform* c : g->m_transform.Children()) stack.push_back(&c->GetGameObject());
    }
    if (parent) {
        root.m_transform.m_parent = parent;
        parent->m_children.push_back(&root.m_transform);
        root.m_transform.m_dirty = false;
        root.m_transform.MarkDirty();
        root.RefreshActivation(parent->GetGameObject().ActiveInHierarchy());
    } else {
        // With no active scene, as after the last one was unloaded, the object goes to
        // m_persistent. A root has no parent that could switch it off, hence true.
        AttachRoot(root, m_activeScene ? *m_activeScene : *m_persistent);
        root.RefreshActivation(true);
    }
}

GameObject* Engine::Instantiate(GameObject& original, Transform* parent) {
    GameObject* copy = m_content->CloneTree(original);
    MakeLive(*copy, parent);
    return copy;
}

// Takes a world position and rotation and applies them before MakeLive, so Awake already sees the
// object in place. Under a parent at (10, 0, 0) without rotation or scale, position (12, 0, 0)
// becomes the local (2, 0, 0).
GameObject* Engine::Instantiate(GameObject& original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    GameObject* copy = m_content->CloneTree(original);
    if (parent) {
        copy->m_transform.m_parent = parent;  // temporarily, to place it in world space
        copy->m_transform.m_localPosition = parent->InverseTransformPoint(position);
        copy->m_transform.m_localRotation = glm::inverse(parent->Rotation()) * rotation;
        // MakeLive makes the real link, together with the entry in the parent's m_children.
        copy->m_transform.m_parent = nullptr;
    } else {
        copy->m_transform.m_localPosition = position;
        copy->m_transform.m_localRotation = rotation;
    }
    copy->m_transform.m_dirty = false;
    copy->m_transform.MarkDirty();
    MakeLive(*copy, parent);
    return copy;
}

// Frees nothing itself; ProcessDestroyQueue does that later. A repeated call, or one for a child
// of an object already marked, returns at once.
void Engine::Destroy(GameObject* go, float delay) {
    if (!go || go->IsDestroyed()) return;
    if (delay > 0) {
        // Not marked yet, so the object runs on and can still be destroyed sooner. The delay is in
        // scaled time: asked for at time 5 with a delay of 2, it goes in the first frame whose
        // time reaches 7.
        m_timedDestroys.push_back({go, m_clock.time + delay});
        return;
    }
    // Mark the subtree now, so that queries and Start see it as going.
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->m_destroyed = true;
        for (auto& c : g->m_components) c->m_destroyed = true;
        for (Transform* t : g->m_transform.Children()) stack.push_back(&t->GetGameObject());
    }
    m_destroyQueue.push_back(go);
}

void Engine::Destroy(Component* c) {
    if (!c || c->IsDestroyed()) return;
    c->m_destroyed = true;
    m_componentDestroyQueue.push_back(c);
}

// Works off the whole queue, so whatever else is waiting for destruction goes now too.
void Engine::DestroyImmediate(GameObject* go) {
    if (!go) return;
    Destroy(go);
    ProcessDestroyQueue();
}

// Acts on the whole tree, even when given a child. A Single load destroys the roots of the scenes
// in m_scenes, and this root is then no longer among them.
void Engine::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    GameObject& root = go->m_transform.Root().GetGameObject();
    if (root.m_scene == m_persistent.get()) return;
    DetachRoot(root);
    AttachRoot(root, *m_persistent);
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->m_dontDestroyOnLoad = true;
        for (Transform* t : g->m_transform.Children()) stack.push_back(&t->GetGameObject());
    }
}

// Runs the callbacks and takes the tree out of the engine's lists, but frees no memory;
// ProcessDestroyQueue does that once its round is over.
void Engine::DestroyTree(GameObject& go) {
    // Depth first: children's callbacks run before the parent's, as the parent still exists.
    for (size_t i = go.m_transform.Children().size(); i-- > 0;)
        DestroyTree(go.m_transform.Children()[i]->GetGameObject());
    // Every OnDisable on the object runs before its first OnDestroy. Clearing the flag beforehand
    // keeps OnDisable from running twice.
    for (auto& c : go.m_components) {
        if (c->m_enabledCalled) {
            c->m_enabledCalled = false;
            c->OnDisable();
        }
    }
    for (auto& c : go.m_components) {
        if (c->m_awoken) c->OnDestroy();
        m_routines->StopAll(*c);
        m_invokes->Cancel(*c);
        for (auto& s : m_systems) s->OnComponentRemoved(*c);
        Unregister(*c);
    }
    for (auto& s : m_systems) s->OnObjectDestroyed(go);
    go.m_live = false;
}

// Works in rounds: single components, then whole objects, then the memory. Queued objects are
// released together at the end of a round, because later entries and their callbacks may still
// refer to them.
void Engine::ProcessDestroyQueue() {
    // OnDestroy may destroy more objects; keep going until the queues are empty.
    while (!m_destroyQueue.empty() || !m_componentDestroyQueue.empty()) {
        auto components = std::move(m_componentDestroyQueue);
        m_componentDestroyQueue.clear();
        for (Component* c : components) {
            GameObject& owner = c->GetGameObject();
            // Either the owner's teardown has already covered this component, or the owner is a
            // prototype that gets no callbacks; the component is freed with it.
            if (owner.IsDestroyed() && !owner.m_live) continue;
            if (c->m_enabledCalled) {
                c->m_enabledCalled = false;
                c->OnDisable();
            }
            if (c->m_awoken) c->OnDestroy();
            m_routines->StopAll(*c);
            m_invokes->Cancel(*c);
            for (auto& s : m_systems) s->OnComponentRemoved(*c);
            Unregister(*c);
            // This frees the component, so it comes after the schedulers, systems and lists have
            // let go of it. An owner queued in the same round then no longer has it when
            // DestroyTree runs.
            auto& list = owner.m_components;
            list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }),
                       list.end());
        }

        auto roots = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        std::vector<GameObject*> freed;
        for (GameObject* go : roots) {
            if (!go->m_live && !go->IsDestroyed()) continue;
            // An object that never went live, such as the emptied scene copy in LoadSceneNow,
            // skips the callbacks and is only freed.
            bool wasLive = go->m_live;
            if (wasLive) DestroyTree(*go);
            if (go->m_transform.Parent()) {
                go->m_transform.DetachFromParent();
            } else if (go->m_scene) {
                // Roots leave their scenes together below: one pass per scene, not one per root.
                go->m_scene->m_rootsLeaving = true;
                go->m_scene = nullptr;
            }
            std::vector<GameObject*> stack{go};
            while (!stack.empty()) {
                GameObject* g = stack.back();
                stack.pop_back();
                freed.push_back(g);
                for (Transform* t : g->m_transform.Children()) stack.push_back(&t->GetGameObject());
            }
        }
        if (!freed.empty()) {
            // Sorted for the binary searches below, so that each list is filtered in one pass
            // however many objects go.
            std::sort(freed.begin(), freed.end());
            auto freeing = [&](GameObject* g) { return std::binary_search(freed.begin(), freed.end(), g); };
            auto leave = [&](Scene& scene) {
                if (!scene.m_rootsLeaving) return;
                std::erase_if(scene.m_roots, freeing);
                scene.m_rootsLeaving = false;
            };
            for (auto& scene : m_scenes) leave(*scene);
            leave(*m_persistent);
            // These entries must go before the memory does, or Frame would later call Destroy on a
            // freed object.
            std::erase_if(m_timedDestroys, [&](const TimedDestroy& t) {
                return std::binary_search(freed.begin(), freed.end(), t.object);
            });
            std::erase_if(m_objects, [&](const std::unique_ptr<GameObject>& o) {
                return std::binary_search(freed.begin(), freed.end(), o.get());
            });
        }
    }
    if (m_behavioursDirty) CompactBehaviours();
}

// Searches in creation order and returns the first match. Prototypes, inactive objects and those
// marked destroyed are passed over, and the cost grows with the number of objects.
GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (auto& o : m_objects)
        if (o->m_live && !o->IsDestroyed() && o->ActiveInHierarchy() && o->CompareTag(tag)) return o.get();
    return nullptr;
}

GameObject* Engine::Find(std::string_view name) const {
    for (auto& o : m_objects)
        if (o->m_live && !o->IsDestroyed() && o->ActiveInHierarchy() && o->GetName() == name) return o.get();
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Scenes.

void Engine::LoadScene(std::string name, LoadSceneMode mode) {
    // Applied near the start of a frame, so a callback can ask for a load without its own object
    // being torn down in the middle of the call.
    m_sceneRequests.push_back({std::move(name), mode, false});
}

void Engine::UnloadScene(std::string_view name) {
    m_sceneRequests.push_back({std::string(name), LoadSceneMode::Additive, true});
}

// A scene being unloaded is already hidden while its objects' last callbacks run. If a name is
// loaded twice, the earlier scene is returned.
Scene* Engine::GetScene(std::string_view name) const {
    for (auto& s : m_scenes)
        if (s->m_name == name && !s->m_unloading) return s.get();
    return nullptr;
}

// Both kinds of listener share one list and one run of handles; the function left null tells them
// apart.
int Engine::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> fn) {
    m_sceneListeners.push_back({m_nextListener, std::move(fn), nullptr});
    return m_nextListener++;
}

int Engine::AddSceneUnloadedListener(std::function<void(Scene&)> fn) {
    m_sceneListeners.push_back({m_nextListener, nullptr, std::move(fn)});
    return m_nextListener++;
}

void Engine::RemoveSceneListener(int handle) {
    std::erase_if(m_sceneListeners, [&](const SceneListener& l) { return l.handle == handle; });
}

void Engine::ApplySceneRequests() {
    if (m_sceneRequests.empty()) return;
    // Taken over first, so a request made by a callback or listener during this pass waits for the
    // next one.
    auto requests = std::move(m_sceneRequests);
    m_sceneRequests.clear();
    for (auto& r : requests) {
        if (r.unload) {
            Scene* s = GetScene(r.name);
            if (!s) {
                Log::Warn("UnloadScene: \"{}\" is not loaded", r.name);
                continue;
            }
            s->m_unloading = true;
            for (GameObject* root : std::vector<GameObject*>(s->m_roots)) Destroy(root);
            ProcessDestroyQueue();
            s->m_loaded = false;
            // Called from a copy, so a listener may add or remove listeners; one removed during
            // the pass is still called this time.
            auto listeners = m_sceneListeners;
            for (auto& l : listeners)
                if (l.unloaded) l.unloaded(*s);
            // The scene is freed only after its listeners have seen it. If it was active, the last
            // remaining entry in m_scenes takes over.
            if (m_activeScene == s) m_activeScene = nullptr;
            std::erase_if(m_scenes, [s](auto& p) { return p.get() == s; });
            if (!m_activeScene && !m_scenes.empty()) m_activeScene = m_scenes.back().get();
            continue;
        }
        LoadSceneNow(r.name, r.mode);
    }
}

Scene& Engine::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    // Build the scene's objects before touching the current ones, so a broken file changes nothing.
    GameObject* holder = m_content->LoadScenePrototype(name);
    if (mode == LoadSceneMode::Single) {
        std::vector<Scene*> old;
        for (auto& s : m_scenes) old.push_back(s.get());
        for (Scene* s : old) {
            for (GameObject* root : std::vector<GameObject*>(s->m_roots)) Destroy(root);
        }
        ProcessDestroyQueue();
        // Listeners hear of the unload when the old objects are gone but the Scene records still
        // exist.
        for (Scene* s : old) {
            s->m_loaded = false;
            auto listeners = m_sceneListeners;
            for (auto& l : listeners)
                if (l.unloaded) l.unloaded(*s);
        }
        m_scenes.clear();
        m_activeScene = nullptr;
    }
    m_scenes.push_back(std::make_unique<Scene>(name));
    Scene& scene = *m_scenes.back();
    scene.m_loaded = true;
    if (mode == LoadSceneMode::Single || !m_activeScene) m_activeScene = &scene;

    // The scene file's roots become the scene's roots, each awoken as it arrives.
    Scene* previousActive = m_activeScene;
    // MakeLive attaches roots to m_activeScene, so the new scene stands in as the active one while
    // its objects awaken. After an Additive load the former one is put back below.
    m_activeScene = &scene;
    if (holder) {
        // One copy of the whole scene, so that references between its root objects point at the
        // copies; then each root leaves the holder and comes alive in turn.
        GameObject* copy = m_content->CloneTree(*holder);
        // Collected first, because detaching changes the child list being walked.
        std::vector<GameObject*> roots;
        for (Transform* child : copy->m_transform.Children()) roots.push_back(&child->GetGameObject());
        for (GameObject* root : roots) {
            root->m_transform.DetachFromParent();
            root->m_transform.m_dirty = false;
            root->m_transform.MarkDirty();
        }
        // The holder copy goes only after the roots have left it, or it would take them along.
        DestroyImmediate(copy);
        for (GameObject* root : roots) MakeLive(*root, nullptr);
    }
    m_activeScene = mode == LoadSceneMode::Single ? &scene : previousActive;
    auto listeners = m_sceneListeners;
    for (auto& l : listeners)
        if (l.loaded) l.loaded(scene, mode);
    return scene;
}

}  // namespace engine
