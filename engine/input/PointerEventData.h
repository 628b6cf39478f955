#pragma once
// What a pointer event tells its handler: where the pointer is and was pressed, what it pressed and
// drags, and what lies under it (a UI graphic, or a 3D collider with the world hit point). One
// instance per pointer lives in the input system and is reused; handlers get it by reference for the
// length of the call.

#include "engine/math/Math.h"

namespace engine {

class Camera;
class GameObject;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Camera* camera = nullptr;  // the 3D event camera; none for an overlay canvas
    bool isUI = false;
    Vector3 worldPosition{0};  // 3D hits only
    Vector3 worldNormal{0};
    float distance = 0;
    Vector2 screenPosition{0};
    bool IsValid() const { return gameObject != nullptr; }
};

struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0};
    Vector2 delta{0};  // since the last frame
    Vector2 pressPosition{0};
    // A ray from the event camera (else the main camera) through the press position.
    Ray pressRay;
    Camera* pressEventCamera = nullptr;

    GameObject* pointerEnter = nullptr;     // the object under the pointer
    GameObject* pointerPress = nullptr;     // the handler that took the press
    GameObject* rawPointerPress = nullptr;  // the object hit by the press
    GameObject* pointerDrag = nullptr;      // the handler that takes the drag

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;  // real time of the last click
};

}  // namespace engine
