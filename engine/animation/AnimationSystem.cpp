/*
 * Loads clips and controllers once per path, and each frame advances the tracked animators and
 * clip players, whose events come back through SendEvent to the operations of the playing object's
 * components. Such an operation may switch off or remove something that the running pass has yet
 * to reach, so Remove only blanks list entries during the pass and Compact closes the gaps after
 * it. The generation counter tells players that the object pointers in their bindings may be
 * stale.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationJson.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

ENGINE_REGISTER_SYSTEM(AnimationSystem, 400);

AnimationSystem::AnimationSystem(Engine& engine) : m_engine(engine) {
    m_animators.reserve(256);
    m_players.reserve(64);
}

AnimationSystem::~AnimationSystem() = default;

AnimationSystem& AnimationSystem::Of(Engine& engine) {
    return *engine.GetSystem<AnimationSystem>();
}

// The cache entry is made only after Parse returns, so neither a missing nor a broken file is
// remembered, and the next call tries it again. The map holds unique_ptrs, which keeps the
// returned pointer valid when later loads rehash the table.
const AnimationClip* AnimationSystem::LoadClip(const std::string& path) {
    if (auto it = m_clips.find(path); it != m_clips.end()) return it->second.get();
    Content& content = m_engine.GetContent();
    auto doc = content.LoadJson(path);
    if (!doc) return nullptr;
    // The part after the last slash: "Animations/Box_Open" gives "Box_Open". Without a slash, npos
    // + 1 wraps to 0 and the whole path is used.
    std::string fallback = path.substr(path.find_last_of('/') + 1);
    auto clip =
        std::make_unique<AnimationClip>(AnimationClip::Parse(*doc, AnimationJson(content, path), fallback));
    return (m_clips[path] = std::move(clip)).get();
}

const AnimatorController* AnimationSystem::LoadController(const std::string& path) {
    if (auto it = m_controllers.find(path); it != m_controllers.end()) return it->second.get();
    Content& content = m_engine.GetContent();
    auto doc = content.LoadJson(path);
    if (!doc) return nullptr;
    auto controller = AnimatorController::Parse(*doc, AnimationJson(content, path), *this);
    return (m_controllers[path] = std::move(controller)).get();
}

// The size is read again on each turn, so a component added by an operation is offered the same
// event. A component that has the operation but rejects the argument still counts as found, so it
// gets the argument warning and not the "no component" message.
void AnimationSystem::SendEvent(GameObject& target, const AnimationEvent& e) {
    bool found = false;
    // By index: an operation may add components to the object.
    const auto& components = target.Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (c.IsDestroyed()) continue;
        const TypeInfo* type = TypeRegistry::Get().FindFor(c);
        const OpInfo* op = type ? type->FindOperation(e.function) : nullptr;
        if (!op) continue;
        found = true;
        if (!op->call(c, e.arg))
            LogOnce("arg:" + e.function,
                    "animation event \"" + e.function + "\" does not fit the operation's argument", true);
    }
    // Clips are often shared by objects that do not all listen to every event: skip, and say so once
    // (checked before any string is built, as this runs every time such an event fires).
    if (!found && m_missingOps.find(e.function) == m_missingOps.end()) {
        // Keyed by the operation name alone, so the message names just the first object that
        // lacked it.
        m_missingOps.insert(e.function);
        Log::Info("animation event \"{}\" on \"{}\": no component has that operation; skipped", e.function,
                  target.GetName());
    }
}

void AnimationSystem::LogOnce(const std::string& key, const std::string& message, bool warning) {
    if (!m_logged.insert(key).second) return;
    if (warning)
        Log::Warn("{}", message);
    else
        Log::Info("{}", message);
}

template <typename T>
void AnimationSystem::Remove(std::vector<T*>& list, T* item) {
    // An item that is not in the list is ignored, so untracking on disable and again on removal
    // does no harm.
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    // While the frame's pass walks the list, keep indices stable and close the gap afterwards.
    if (m_iterating) {
        *it = nullptr;
        m_holes = true;
    } else {
        list.erase(it);
    }
}

// Untrack, inline in the header, calls these from other files: an optimiser that inlines every use
// here would otherwise emit neither.
template void AnimationSystem::Remove<Animator>(std::vector<Animator*>&, Animator*);
template void AnimationSystem::Remove<Animation>(std::vector<Animation*>&, Animation*);

template <typename T>
void AnimationSystem::Compact(std::vector<T*>& list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

// Runs for components of every type, because a binding holds raw Transform and Renderer pointers
// that must be looked up again once one of them goes.
void AnimationSystem::OnComponentRemoved(Component& c) {
    ++m_generation;
    if (auto* a = ComponentCast<Animator>(&c)) Untrack(*a);
    if (auto* p = ComponentCast<Animation>(&c)) Untrack(*p);
}

void AnimationSystem::UpdateAnimation() {
    const Clock& clock = m_engine.GetClock();
    // At a time scale of 0 scaled animators are not updated at all, not even with a zero step, so
    // their pending entry events wait too.
    const bool held = clock.timeScale == 0;
    m_iterating = true;
    // Animators enabled by an event during this pass start in the next frame.
    const size_t animators = m_animators.size();
    for (size_t i = 0; i < animators; ++i) {
        Animator* a = m_animators[i];
        if (!a || a->IsDestroyed() || !a->IsActiveAndEnabled()) continue;
        if (a->UpdateMode == AnimatorUpdateMode::UnscaledTime)
            a->Update(clock.unscaledDeltaTime);
        else if (!held)
            a->Update(clock.deltaTime);
    }
    // Counted after the animators have run, so an Animation enabled by an animator's event still
    // advances in this frame, while one enabled by another player waits for the next.
    const size_t players = m_players.size();
    for (size_t i = 0; i < players && !held; ++i) {
        Animation* p = m_players[i];
        if (!p || p->IsDestroyed() || !p->IsActiveAndEnabled()) continue;
        p->Advance(clock.deltaTime);
    }
    m_iterating = false;
    if (m_holes) {
        Compact(m_animators);
        Compact(m_players);
        m_holes = false;
    }
}

void FieldCodec<AnimationClipRef>::Read(const nlohmann::json& v, AnimationClipRef& out, FieldReader&) {
    if (!v.is_string()) FieldTypeError("a clip path", v);
    out.path = v.get<std::string>();
    out.clip = nullptr;
    // An empty path means no clip. Without a running engine or animation system the path is kept
    // and the clip stays null; only a failed lookup is an error.
    if (out.path.empty() || !Engine::HasCurrent()) return;
    auto* system = Engine::Current().GetSystem<AnimationSystem>();
    if (!system) return;
    out.clip = system->LoadClip(out.path);
    if (!out.clip) throw FieldError("no clip at \"" + out.path + "\"");
}

void FieldCodec<AnimatorControllerRef>::Read(const nlohmann::json& v, AnimatorControllerRef& out,
                                             FieldReader&) {
    if (!v.is_string()) FieldTypeError("an animator controller path", v);
    out.path = v.get<std::string>();
    out.controller = nullptr;
    // A path kept here without its controller is resolved later by Animator::EnsureReady.
    if (out.path.empty() || !Engine::HasCurrent()) return;
    auto* system = Engine::Current().GetSystem<AnimationSystem>();
    if (!system) return;
    out.controller = system->LoadController(out.path);
    if (!out.controller) throw FieldError("no animator controller at \"" + out.path + "\"");
}

}  // namespace engine
