#pragma once
// A 3D object that acts as a button: a press on its collider, where a camera with a
// PhysicsRaycaster casts the pointer into the scene, calls the content bindings of onClickEvent and
// then the run-time listeners. Being a pointer receiver, it yields to UI lying over it (a screen or
// a panel takes the press first). BoxColliderIntButton passes its Value to each binding, so that
// one operation serves a row of objects:
//
//   {"type": "BoxColliderIntButton", "Value": 2,
//    "onClickEvent": [{"target": "", "component": "Board", "operation": "OnPick"}]}

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/PersistentCall.h"

class BoxColliderButton : public engine::Component, public engine::IPointerDownHandler {
  public:
    std::vector<engine::PersistentCall> onClickEvent;
    engine::Event<> onClick;

    void OnPointerDown(const engine::PointerEventData& data) override;
};

class BoxColliderIntButton : public engine::Component, public engine::IPointerDownHandler {
  public:
    int Value = 0;
    std::vector<engine::PersistentCall> onClickEvent;
    engine::Event<int> onClick;

    void OnPointerDown(const engine::PointerEventData& data) override;
};
