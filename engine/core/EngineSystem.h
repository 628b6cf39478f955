#pragma once
// A subsystem the engine calls at fixed points of its frame (physics, input, tweens, animation,
// audio, rendering). Systems are added once, at start-up, and keep no game knowledge.

namespace engine {

class Engine;
class GameObject;
class Component;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    virtual void BeginFrame() {}                   // poll input, before scene loads and time
    virtual void PhysicsStep(float fixedDt) {}     // one fixed step, after FixedUpdate
    virtual void DispatchInput() {}                // pointer events, before Update
    virtual void UpdateTweens() {}                 // after routines and delayed calls
    virtual void UpdateAnimation() {}              // animators, clips and particles; events fire here
    virtual void AfterLateUpdate() {}              // after LateUpdate, before deferred destruction
    virtual void Render() {}                       // after deferred destruction
    virtual void OnObjectDestroyed(GameObject&) {} // before the object's memory goes
    virtual void OnComponentRemoved(Component&) {} // a component about to be freed
};

// Systems register themselves once, in their .cpp, and every Engine creates them in order:
//   ENGINE_REGISTER_SYSTEM(TweenSystem, 300);
// Orders in use: input 100, physics 200, tweens 300, animation 400, audio 500, rendering 900.
struct SystemRegistration {
    SystemRegistration(int order, const char* name, EngineSystem* (*create)(Engine&));
};

}  // namespace engine

#define ENGINE_REGISTER_SYSTEM_IMPL(Type, Order, Id)                                                   \
    static const ::engine::SystemRegistration ENGINE_SYSTEM_CONCAT(engine_system_, Id)(                \
        Order, #Type, [](::engine::Engine& e) -> ::engine::EngineSystem* { return new Type(e); })
#define ENGINE_SYSTEM_CONCAT_INNER(a, b) a##b
#define ENGINE_SYSTEM_CONCAT(a, b) ENGINE_SYSTEM_CONCAT_INNER(a, b)
// Type needs a constructor taking Engine&.
#define ENGINE_REGISTER_SYSTEM(Type, Order) ENGINE_REGISTER_SYSTEM_IMPL(Type, Order, __COUNTER__)
