#include "foundation/AlignToView.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

ENGINE_REGISTER_TYPE(AlignToView, void, "AlignToView") {
    type.Field("AlignToCamera", &AlignToView::AlignToCamera);
}

void AlignToView::Update() {
    // A kept main camera that has been switched off or destroyed is asked for again; the registry
    // lookup never reads through a pointer that may have gone.
    const auto& live = engine::Camera::AllCameras();
    const bool alive = AlignToCamera && std::find(live.begin(), live.end(), AlignToCamera) != live.end();
    if (!alive && (!AlignToCamera || m_keptMain)) {
        AlignToCamera = engine::Camera::Main();
        m_keptMain = AlignToCamera != nullptr;
    } else if (!alive) {
        return;
    }
    if (!AlignToCamera) return;
    GetTransform().SetRotation(AlignToCamera->GetTransform().Rotation());
}
