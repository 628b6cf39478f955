/*
 * Finds or creates an object's touch receiver and prepares its camera for pointer rays.
 */
#include "minigames/common/SceneTouch.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/render/Camera.h"

ENGINE_REGISTER_TYPE(SceneTouch, engine::EventTrigger, "SceneTouch") {
    type.Field("hitEnable", &SceneTouch::hitEnable);
    type.Field("eventCam", &SceneTouch::eventCam);
}

SceneTouch& SceneTouch::Get(engine::GameObject& go) {
    if (auto* touch = go.GetComponent<SceneTouch>()) return *touch;
    return *go.AddComponent<SceneTouch>();
}

void SceneTouch::Awake() {
    if (!eventCam) return;
    engine::GameObject& camObject = eventCam->GetGameObject();
    // Several receivers may share one camera; the check keeps it at a single raycaster however
    // many of them wake.
    if (!camObject.GetComponent<engine::PhysicsRaycaster>())
        camObject.AddComponent<engine::PhysicsRaycaster>();
}
