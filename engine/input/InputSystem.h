#pragma once
// Applies injected pointer commands at the start of each frame, keeps the pointer state that polling
// reads, and delivers pointer events after the fixed steps and before Update, at any time scale.
//
// Routing: the topmost UI graphic under the pointer takes it, unless a camera canvas ranks below a
// 3D event camera; a raycast-target graphic with no handler swallows the event. Otherwise every
// PhysicsRaycaster casts from its camera, the highest camera Depth then the nearest hit wins, and
// the collider's object (or its nearest ancestor with a handler) gets the events with the world hit
// point. Independently, the primary pointer's press goes to the IMousePressHandler under the main
// camera's ray, which UI never blocks.

#include <climits>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"

namespace engine {

class Engine;
class PhysicsRaycaster;

class InputSystem : public EngineSystem {
  public:
    static constexpr float DragThreshold = 10;  // pixels from the press before a drag begins

    explicit InputSystem(Engine& engine);
    ~InputSystem() override;
    // The current engine's input system.
    static InputSystem& Get();

    void Press(int id, const Vector2& p) { Queue(Command::Press, id, p); }
    void Move(int id, const Vector2& p) { Queue(Command::Move, id, p); }
    void Release(int id, const Vector2& p) { Queue(Command::Release, id, p); }
    void Cancel(int id) { Queue(Command::Cancel, id, Vector2(0)); }
    void Scroll(float notches);
    void Back() { m_pendingBack = true; }
    bool BackPressed() const { return m_back; }
    Event<>& BackEvent() { return m_backEvent; }

    int TouchCount() const;
    Touch GetTouch(int index) const;
    bool PrimaryHeld() const;
    bool PrimaryDown() const;
    bool PrimaryUp() const;
    Vector2 MousePosition() const { return m_mousePosition; }
    Vector2 MouseDelta() const { return m_mouseDelta; }
    float ScrollDelta() const { return m_scroll; }

    Event<const Finger&>& FingerUp() { return m_fingerUp; }

    // The selected UI object (the last selectable pressed), or none.
    GameObject* SelectedGameObject() const { return m_selected; }
    void SetSelectedGameObject(GameObject* go);

    // The UI-or-3D target under a screen point, as pointer routing sees it.
    bool RaycastAll(const Vector2& screenPoint, RaycastResult& result);

    void AddRaycaster(PhysicsRaycaster* r);
    void RemoveRaycaster(PhysicsRaycaster* r);

    void BeginFrame() override;
    void DispatchInput() override;
    void OnObjectDestroyed(GameObject& go) override;
    void OnComponentRemoved(Component& c) override;

  private:
    enum class Command { Press, Move, Release, Cancel };
    struct Queued {
        Command command;
        int id;
        Vector2 position;
    };
    // Slots are kept when a pointer lifts and reused by the next, so that taps allocate nothing.
    struct Pointer {
        int id = 0;
        bool active = false;
        bool down = false;
        bool began = false, moved = false, ended = false, canceled = false, hovered = false;
        Vector2 position{0}, delta{0}, pressPosition{0};
        double pressTime = 0;
        PointerEventData data;
        std::vector<GameObject*> hoverChain;  // pointerEnter and its ancestors that got an enter
        GameObject* mousePressTarget = nullptr;
    };

    void Queue(Command c, int id, const Vector2& p);
    Pointer& NewPointer(int id, const Vector2& position);
    Pointer* Find(int id);
    const Pointer* Find(int id) const;
    // False when the command must wait for the next frame.
    bool Apply(const Queued& q);
    void Retire();

    void ProcessPress(Pointer& p);
    void ProcessDrag(Pointer& p);
    void ProcessRelease(Pointer& p);
    void HandleEnterExit(Pointer& p, GameObject* newEnter);
    void DirectPress(Pointer& p);
    void DirectRelease(Pointer& p);
    GameObject* DirectTarget(const Vector2& screenPoint) const;

    Engine& m_engine;
    std::vector<Queued> m_queue;
    std::vector<Pointer> m_pointers;
    std::vector<GameObject*> m_chainScratch;
    std::vector<PhysicsRaycaster*> m_raycasters;
    int m_primaryId = INT_MIN;
    Vector2 m_mousePosition{0};
    Vector2 m_mouseDelta{0};
    float m_scroll = 0, m_pendingScroll = 0;
    bool m_back = false, m_pendingBack = false;
    Event<> m_backEvent;
    GameObject* m_selected = nullptr;
    Event<const Finger&> m_fingerUp;
    Finger m_finger;
};

}  // namespace engine
