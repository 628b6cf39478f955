/*
 * Relays the renderer's visibility changes to calls set up in scene content. Awake asks the
 * object's renderer to watch its visibility; after that the two handlers, registered as operations
 * by name, record the new state and invoke their list.
 */
#include "foundation/RendererVisibleEvent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER_TYPE(RendererVisibleEvent, void, "RendererVisibleEvent") {
    type.Field("onBecameVisible", &RendererVisibleEvent::onBecameVisible);
    type.Field("onBecameInvisible", &RendererVisibleEvent::onBecameInvisible);
    type.Field("UseBoundTestInEditor", &RendererVisibleEvent::UseBoundTestInEditor);
    type.Field("Renderer", &RendererVisibleEvent::Renderer);
    type.Operation("OnBecameVisible", &RendererVisibleEvent::OnBecameVisible);
    type.Operation("OnBecameInvisible", &RendererVisibleEvent::OnBecameInvisible);
}

// Overrides whatever value content loaded into UseBoundTestInEditor.
void RendererVisibleEvent::Awake() {
    UseBoundTestInEditor = false;
    // A renderer created before this component did not know it is watched.
    if (auto* r = GetComponent<engine::Renderer>()) r->WatchVisibility();
}

// The flag is set before the calls run, so a listener that reads m_isVisible sees the new state.
void RendererVisibleEvent::OnBecameVisible() {
    m_isVisible = true;
    if (!onBecameVisible.empty())
        engine::InvokePersistentCalls(onBecameVisible, GetGameObject(), engine::OpArg::None());
}

void RendererVisibleEvent::OnBecameInvisible() {
    m_isVisible = false;
    if (!onBecameInvisible.empty())
        engine::InvokePersistentCalls(onBecameInvisible, GetGameObject(), engine::OpArg::None());
}
