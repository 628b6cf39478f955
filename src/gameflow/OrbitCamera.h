#pragma once
// A camera that circles its target: dragging turns it (within pitch limits), the wheel zooms, and
// the angles and distance follow the input smoothly. Runs after every other update of the frame.

#include "engine/core/Component.h"
#include "engine/input/PointerGesture.h"

class OrbitCamera : public engine::Component {
public:
    engine::GameObject* target = nullptr;
    float distance = 8;
    float xSpeed = 70;
    float ySpeed = 50;
    float yMinLimit = 0;
    float yMaxLimit = 90;
    float x = 0, y = 0, fx = 0, fy = 0, fDistance = 0;
    float zoomSpeed = 0.5f;
    float minDistance = 0.5f;
    float maxDistance = 50;

    void Start() override;
    void LateUpdate() override;

private:
    void Place();
    float m_targetDistance = 0;
    engine::PointerGesture m_drag;
};
