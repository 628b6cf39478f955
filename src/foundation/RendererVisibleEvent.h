#pragma once
// Tells the scene when the renderer on its object comes into or goes out of sight of every camera
// (the engine's visibility pass calls OnBecameVisible and OnBecameInvisible).

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PersistentCall.h"

namespace engine {
class Renderer;
}

class RendererVisibleEvent : public engine::Component {
  public:
    std::vector<engine::PersistentCall> onBecameVisible;
    std::vector<engine::PersistentCall> onBecameInvisible;
    bool UseBoundTestInEditor = true;  // cleared on creation: the game always uses the renderer's own test
    engine::Renderer* Renderer = nullptr;  // kept for content; the object's own renderer is the one watched
    bool m_isVisible = false;

    void Awake() override;
    void OnBecameVisible();
    void OnBecameInvisible();
};
