/*
 * SetUp writes a looping clip and a controller as content, and Spawn builds an actor whose
 * children carry the names used as paths in that clip. Spawn then puts the controller on the
 * actor's Animator. As states play, their events reach the probe on the same actor, which appends
 * one string per event to its list. Tests compare that list with an expected Calls value, so both
 * the number and the order of events are checked.
 */
#pragma once
// Shared by the animation tests: a component that records the animation events it receives, and a
// fixture that writes the controllers and clips the tests play.

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

// OnHit and OnMark are the function names used by the events in the clips, so renaming a method
// here means changing the clip text too.
class AnimProbe : public engine::Component {
  public:
    std::vector<std::string> calls;
    // Lets a test act from inside an event, for example to change the animator's state in the
    // middle of a frame. It may stay empty.
    std::function<void(AnimProbe&, int)> onHit;

    // The call is recorded before the callback runs, so anything the callback triggers is listed
    // after it. An event with "int": 1 gives "hit1".
    void OnHit(int v) {
        calls.push_back("hit" + std::to_string(v));
        if (onHit) onHit(*this, v);
    }
    void OnMark() { calls.push_back("mark"); }
    void OnText(const std::string& s) { calls.push_back("text:" + s); }
};

using Calls = std::vector<std::string>;

class AnimFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Paths are relative to the animated object: "" is the actor itself and "Body/Gun" a
        // grandchild. The tracks cover a vector, a colour, a single component of a vector and a
        // bool, which has no values in between and switches off at 0.5 s.
        WriteContent("Animations/Slide", R"({"length": 1, "loop": true, "tracks": [
            {"path": "", "property": "localPosition", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [4, 0, 0]}]},
            {"path": "Body", "property": "color", "keys": [{"time": 0, "value": [1, 1, 1, 1]}, {"time": 1, "value": [1, 0, 0, 1]}]},
            {"path": "Body", "property": "localScale.y", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 3}]},
            {"path": "Body/Gun", "property": "active", "keys": [{"time": 0, "value": true}, {"time": 0.5, "value": false}]}]})");
        // The states cover separate cases. Idle to Run needs both Run and Ready; Hit returns by
        // exit time alone, while Spin also needs Go; Fail is reachable from any state but not from
        // itself. "Nope" is an event the probe has no method for. Open takes its speed from a
        // parameter and, played through once, should record mark, hit1, hit2.
        WriteContent("Animators/Doll", R"({
            "parameters": [{"name": "Run", "type": "Trigger"}, {"name": "Ready", "type": "Bool"},
                           {"name": "Fail", "type": "Trigger"}, {"name": "Go", "type": "Trigger"},
                           {"name": "Speed", "type": "Float", "default": 1}],
            "defaultState": "Idle",
            "states": [
                {"name": "Idle", "length": 1, "loop": true},
                {"name": "Run", "clip": "Animations/Slide"},
                {"name": "Hit", "length": 0.5, "events": [{"time": 0.25, "function": "Nope"}]},
                {"name": "Spin", "length": 1, "loop": true},
                {"name": "Open", "speedParameter": "Speed", "clip": {"length": 1, "events": [
                    {"time": 0, "function": "OnMark"}, {"time": 0.25, "function": "OnHit", "int": 1},
                    {"time": 0.75, "function": "OnHit", "int": 2}]}},
                {"name": "Fail", "length": 1}],
            "transitions": [
                {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run"}, {"parameter": "Ready"}]},
                {"from": "Hit", "to": "Idle", "exitTime": 1},
                {"from": "Spin", "to": "Idle", "exitTime": 0.5, "conditions": [{"parameter": "Go"}]},
                {"from": "Any State", "to": "Fail", "conditions": [{"parameter": "Fail"}], "canTransitionToSelf": false}]})");
    }

    // An actor with a child "Body" (renderer) holding "Gun", a probe and an animator on the controller.
    engine::Animator* Spawn(const std::string& controller = "Animators/Doll") {
        // Each call overwrites actor, body, gun and probe: after a second Spawn they point to the
        // newer actor, and the first is reachable only through its returned animator.
        actor = engine->CreateGameObject("Actor");
        body = engine->CreateGameObject("Body", &actor->GetTransform());
        body->AddComponent<engine::Renderer>();
        gun = engine->CreateGameObject("Gun", &body->GetTransform());
        probe = actor->AddComponent<AnimProbe>();
        auto* a = actor->AddComponent<engine::Animator>();
        a->SetController(controller);
        return a;
    }

    // Copies the name, so the result stays valid after the animator has moved on to another state.
    std::string State(engine::Animator& a) { return std::string(a.GetCurrentStateInfo().name); }

    // Null until Spawn is called. The objects are created through the engine, and the fixture does
    // not delete them.
    engine::GameObject* actor = nullptr;
    engine::GameObject* body = nullptr;
    engine::GameObject* gun = nullptr;
    AnimProbe* probe = nullptr;
};
