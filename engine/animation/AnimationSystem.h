#pragma once
// The engine system that plays animation: in the animation step of each frame (after tweens, before
// LateUpdate) it advances every active Animator and Animation, on scaled time or, for animators in
// UnscaledTime mode, on real time. It also owns the clip and controller caches (one shared instance
// per path) and delivers animation events to the components of the playing object.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class Animation;
class Animator;
class Engine;
class GameObject;

class AnimationSystem final : public EngineSystem {
  public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem() override;

    static AnimationSystem& Of(Engine& engine);

    // Nothing when there is no such file; a broken file throws ContentError.
    const AnimationClip* LoadClip(const std::string& path);
    const AnimatorController* LoadController(const std::string& path);

    // Calls the event's operation, with its argument, on every component of target that has it.
    void SendEvent(GameObject& target, const AnimationEvent& e);
    // Logs a message once per key, for problems that would otherwise repeat every frame.
    void LogOnce(const std::string& key, const std::string& message, bool warning);

    // Bumped whenever an object or component goes away; players rebind their clips when it moves.
    uint64_t BindingGeneration() const { return m_generation; }

    // Animators and clip players register while they are active and enabled.
    void Track(Animator& a) { m_animators.push_back(&a); }
    void Untrack(Animator& a) { Remove(m_animators, &a); }
    void Track(Animation& a) { m_players.push_back(&a); }
    void Untrack(Animation& a) { Remove(m_players, &a); }

    void UpdateAnimation() override;
    void OnObjectDestroyed(GameObject&) override { ++m_generation; }
    void OnComponentRemoved(Component& c) override;

  private:
    template <typename T>
    void Remove(std::vector<T*>& list, T* item);
    template <typename T>
    void Compact(std::vector<T*>& list);

    Engine& m_engine;
    std::unordered_map<std::string, std::unique_ptr<AnimationClip>> m_clips;
    std::unordered_map<std::string, std::unique_ptr<AnimatorController>> m_controllers;
    std::vector<Animator*> m_animators;
    std::vector<Animation*> m_players;
    std::unordered_set<std::string> m_logged;
    std::unordered_set<std::string> m_missingOps;
    uint64_t m_generation = 1;
    bool m_iterating = false;
    bool m_holes = false;
};

}  // namespace engine
