/*
 * Turns queued pointer commands into per-frame pointer state and routes that state to UI and scene
 * objects as handler calls. BeginFrame drops the last frame's flags and applies the queue;
 * DispatchInput then raycasts the pointers that changed and sends enter, exit, press, drag,
 * release and click. A second, direct path sends the primary pointer's press to IMousePressHandler
 * objects seen by the main camera. Pointer slots hold raw object and camera pointers between
 * frames, so OnObjectDestroyed and OnComponentRemoved must be told when these go away.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine {

ENGINE_REGISTER_SYSTEM(InputSystem, 100);

namespace {

InputSystem* s_instance = nullptr;

// Handler searches and calls both go through this test, so a disabled component neither receives
// an event nor stops the search for a handler further up.
bool Usable(const Component& c) {
    return !c.IsDestroyed() && c.IsActiveAndEnabled();
}

template <typename I>
bool HasHandler(const GameObject& go) {
    for (auto& c : go.Components())
        if (Usable(*c) && ComponentCast<I>(c.get())) return true;
    return false;
}

// The object itself or its nearest ancestor with an I.
template <typename I>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? &go->GetTransform() : nullptr; t; t = t->Parent())
        if (HasHandler<I>(t->GetGameObject())) return &t->GetGameObject();
    return nullptr;
}

// Calls fn on every usable I of go.
template <typename I, typename Fn>
bool Execute(GameObject* go, Fn&& fn) {
    // Accepts null, so callers can pass a handler search's result unchecked.
    if (!go || go->IsDestroyed()) return false;
    bool any = false;
    const auto& components = go->Components();
    // Index loop: a handler may add components to the object.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        // Tested right before the call, so a handler that disables a later component on the same
        // object keeps it from being called.
        if (!Usable(*c)) continue;
        if (auto* h = ComponentCast<I>(c)) {
            fn(*h);
            any = true;
        }
    }
    return any;
}

// Both borders count as inside: on a screen 1920 wide, x = 1920 still passes.
bool OnScreen(const Vector2& p) {
    return p.x >= 0 && p.y >= 0 && p.x <= float(Screen::Width()) && p.y <= float(Screen::Height());
}

}  // namespace

InputSystem::InputSystem(Engine& engine) : m_engine(engine) {
    m_queue.reserve(64);
    m_pointers.reserve(16);
    m_chainScratch.reserve(32);
    m_raycasters.reserve(8);
    s_instance = this;
}

InputSystem::~InputSystem() {
    // If a newer instance has taken over, destroying the older one must leave the newer one
    // registered.
    if (s_instance == this) s_instance = nullptr;
}

InputSystem& InputSystem::Get() {
    if (!s_instance) throw std::logic_error("no input system: no Engine exists");
    return *s_instance;
}

void InputSystem::Queue(Command c, int id, const Vector2& p) {
    m_queue.push_back({c, id, p});
}

// Scroll bypasses the command queue: it adds to a sum that Retire hands to the next frame.
void InputSystem::Scroll(float notches) {
    m_pendingScroll += notches;
}

InputSystem::Pointer* InputSystem::Find(int id) {
    for (auto& p : m_pointers)
        if (p.active && p.id == id) return &p;
    return nullptr;
}

const InputSystem::Pointer* InputSystem::Find(int id) const {
    for (auto& p : m_pointers)
        if (p.active && p.id == id) return &p;
    return nullptr;
}

// Begins a new frame: flags and deltas that last one frame are cleared, and pending scroll and
// back become current. It runs before the queue is applied, or it would wipe the new changes.
void InputSystem::Retire() {
    for (auto& p : m_pointers) {
        if (!p.active) continue;
        // The mouse stays as a hovering pointer after its button is up; a lifted touch is gone.
        if ((p.ended || p.canceled) && p.id != Input::MouseId) p.active = false;
        p.began = p.moved = p.ended = p.canceled = p.hovered = false;
        p.delta = Vector2(0);
    }
    m_mouseDelta = Vector2(0);
    m_scroll = m_pendingScroll;
    m_pendingScroll = 0;
    m_back = m_pendingBack;
    m_pendingBack = false;
}

// Reuses the first inactive slot or appends one, and resets what the former pointer left behind.
// Appending can reallocate m_pointers, so references to slots taken earlier must not be used
// afterwards.
InputSystem::Pointer& InputSystem::NewPointer(int id, const Vector2& position) {
    auto slot =
        std::find_if(m_pointers.begin(), m_pointers.end(), [](const Pointer& s) { return !s.active; });
    if (slot == m_pointers.end()) {
        m_pointers.emplace_back();
        m_pointers.back().hoverChain.reserve(16);
        slot = m_pointers.end() - 1;
    }
    Pointer& p = *slot;
    p.active = true;
    p.id = id;
    p.down = p.began = p.moved = p.ended = p.canceled = p.hovered = false;
    p.position = position;
    p.delta = Vector2(0);
    p.data = PointerEventData{};
    p.hoverChain.clear();
    p.mousePressTarget = nullptr;
    return p;
}

// Returns false when the command has to wait for the next frame. If a press and a release of touch
// 0 are queued together, the press sets began and the release is held back; next frame Retire
// clears began and the release goes through.
bool InputSystem::Apply(const Queued& q) {
    Pointer* p = Find(q.id);
    auto moveTo = [&](Pointer& ptr, const Vector2& to) {
        Vector2 d = to - ptr.position;
        // Several moves in one frame add up: from (100, 100) to (104, 100) to (110, 100) gives a
        // delta of (10, 0).
        ptr.delta += d;
        ptr.position = to;
        if (d != Vector2(0)) {
            if (ptr.down)
                ptr.moved = true;
            else
                ptr.hovered = true;
        }
        // Mouse position and delta follow the primary pointer. A hovering mouse drives them only
        // while the primary pointer is not held.
        if (ptr.id == m_primaryId || (ptr.id == Input::MouseId && !PrimaryHeld())) {
            m_mouseDelta += d;
            m_mousePosition = to;
        }
    };
    switch (q.command) {
        case Command::Press: {
            if (p && p->down) return true;  // already held: nothing to do
            // The lift must be seen for a frame before the same pointer can go down again.
            if (p && (p->ended || p->canceled)) return false;
            bool anyDown = false;
            for (auto& other : m_pointers) anyDown |= other.active && other.down;
            if (!p) p = &NewPointer(q.id, q.position);
            p->position = q.position;
            p->down = true;
            p->began = true;
            p->pressPosition = q.position;
            // The primary changes only on a press with nothing else held. With fingers 0 and 1
            // down, lifting 0 does not promote 1, and the lifted primary can still be found by
            // PrimaryUp.
            if (!anyDown) m_primaryId = q.id;
            if (q.id == m_primaryId) m_mousePosition = q.position;
            return true;
        }
        case Command::Move: {
            if (!p) {
                if (q.id != Input::MouseId) return true;  // a touch that is not down has no position
                // The first mouse move creates its slot with no delta, since there is no earlier
                // position; hovered makes DispatchInput send the enter events.
                p = &NewPointer(q.id, q.position);
                p->hovered = true;
                if (!PrimaryHeld()) m_mousePosition = q.position;
                return true;
            }
            if (p->ended || p->canceled) return false;
            moveTo(*p, q.position);
            return true;
        }
        case Command::Release:
        case Command::Cancel: {
            // A release or cancel without a matching press is used up without effect.
            if (!p || !p->down) return true;
            if (p->began) return false;
            // The pointer still counts as down here, so a release at a new position sets moved and
            // DispatchInput handles a last drag step before the release. A cancel carries no
            // position to move to.
            if (q.command == Command::Release) moveTo(*p, q.position);
            p->down = false;
            (q.command == Command::Release ? p->ended : p->canceled) = true;
            return true;
        }
    }
    return true;
}

// Stops at the first command that has to wait and keeps everything behind it, including commands
// for other pointers, so the injected order holds.
void InputSystem::BeginFrame() {
    Retire();
    size_t applied = 0;
    while (applied < m_queue.size() && Apply(m_queue[applied])) ++applied;
    m_queue.erase(m_queue.begin(), m_queue.begin() + long(applied));
}

// A lifted or canceled pointer still counts in the frame it ends; a mouse that merely hovers does
// not.
int InputSystem::TouchCount() const {
    int n = 0;
    for (auto& p : m_pointers) n += p.active && (p.down || p.ended || p.canceled);
    return n;
}

// Counts the same pointers as TouchCount, in slot order. An index can mean another pointer in the
// next frame, so follow a touch by its fingerId.
Touch InputSystem::GetTouch(int index) const {
    int n = 0;
    for (auto& p : m_pointers) {
        if (!p.active || !(p.down || p.ended || p.canceled)) continue;
        if (n++ != index) continue;
        Touch t;
        t.fingerId = p.id;
        t.position = p.position;
        t.deltaPosition = p.delta;
        t.deltaTime = m_engine.GetClock().unscaledDeltaTime;
        // Several flags can be set at once, so the order decides: a touch pressed and moved in one
        // frame reports Began with a nonzero deltaPosition.
        t.phase = p.began      ? TouchPhase::Began
                  : p.ended    ? TouchPhase::Ended
                  : p.canceled ? TouchPhase::Canceled
                  : p.moved    ? TouchPhase::Moved
                               : TouchPhase::Stationary;
        return t;
    }
    throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " with " +
                            std::to_string(TouchCount()) + " touches");
}

bool InputSystem::PrimaryHeld() const {
    const Pointer* p = Find(m_primaryId);
    return p && p->down;
}

bool InputSystem::PrimaryDown() const {
    const Pointer* p = Find(m_primaryId);
    return p && p->began;
}

// A cancel counts as up too, so code that polls the button sees the hold end.
bool InputSystem::PrimaryUp() const {
    const Pointer* p = Find(m_primaryId);
    return p && (p->ended || p->canceled);
}

// Stored as a raw pointer, which OnComponentRemoved takes out again.
void InputSystem::AddRaycaster(PhysicsRaycaster* r) {
    m_raycasters.push_back(r);
}

void InputSystem::RemoveRaycaster(PhysicsRaycaster* r) {
    std::erase(m_raycasters, r);
}

// Picks one winner among the UI hit and the physics hits. UI on a canvas without a camera wins
// outright; other UI competes with the raycaster cameras by Depth.
bool InputSystem::RaycastAll(const Vector2& screenPoint, RaycastResult& out) {
    out = RaycastResult{};
    out.screenPosition = screenPoint;
    UIHit ui;
    auto* uiSystem = m_engine.GetSystem<UISystem>();
    bool hasUI = uiSystem && uiSystem->Raycast(screenPoint, ui);
    auto takeUI = [&] {
        out.gameObject = ui.gameObject;
        out.isUI = true;
        out.camera = ui.canvas->IsCameraCanvas() ? ui.canvas->WorldCamera : nullptr;
        return true;
    };
    if (hasUI && !ui.canvas->IsCameraCanvas()) return takeUI();

    RaycastHit best;
    Camera* bestCamera = nullptr;
    if (OnScreen(screenPoint)) {
        for (PhysicsRaycaster* r : m_raycasters) {
            if (!Usable(*r)) continue;
            Camera* cam = r->GetComponent<Camera>();
            if (!cam || !Usable(*cam)) continue;
            // A camera below the best hit's depth cannot win, so its ray is not cast.
            if (bestCamera && cam->Depth < bestCamera->Depth) continue;
            // A MaxDistance of 0 or less means the camera's whole clip range.
            float range = r->MaxDistance > 0 ? r->MaxDistance : cam->FarClip - cam->NearClip;
            RaycastHit hit;
            if (!Physics::Raycast(cam->ScreenPointToRay(screenPoint), hit, range,
                                  r->EventMask & cam->CullingMask))
                continue;
            // Depth outranks distance: a hit 50 away on a camera of depth 1 beats a hit 5 away on
            // depth 0. Between equal depths the nearer hit wins.
            if (!bestCamera || cam->Depth > bestCamera->Depth || hit.distance < best.distance) {
                best = hit;
                bestCamera = cam;
            }
        }
    }
    // At equal depth the UI wins over the scene.
    if (hasUI && (!bestCamera || ui.canvas->WorldCamera->Depth >= bestCamera->Depth)) return takeUI();
    if (!bestCamera) return false;
    out.gameObject = best.GetGameObject();
    out.camera = bestCamera;
    out.worldPosition = best.point;
    out.worldNormal = best.normal;
    out.distance = best.distance;
    return out.gameObject != nullptr;
}

void InputSystem::DispatchInput() {
    if (m_back) m_backEvent.Invoke();
    // Index loop over slots: handlers may inject input, which only queues.
    for (size_t i = 0; i < m_pointers.size(); ++i) {
        Pointer& p = m_pointers[i];
        if (!p.active) continue;
        bool lifted = p.ended || p.canceled;
        // A pointer without changes gets no new raycast, so its hover stays as last computed until
        // it changes again.
        if (!(p.began || p.moved || lifted || p.hovered)) continue;
        PointerEventData& e = p.data;
        e.pointerId = p.id;
        e.position = p.position;
        e.delta = p.delta;
        RaycastAll(p.position, e.pointerCurrentRaycast);
        GameObject* over = e.pointerCurrentRaycast.gameObject;

        // A lifted pointer updates its hover after ProcessRelease instead, so up and click
        // handlers run before the exit.
        if (!lifted) HandleEnterExit(p, over);
        if (p.began) {
            p.pressTime = m_engine.GetClock().unscaledTime;  // the clock has advanced to this frame by now
            ProcessPress(p);
            DirectPress(p);
        }
        // Comes before the release, so the movement that came with a lift still reaches the drag
        // handler.
        if (p.moved) ProcessDrag(p);
        if (lifted) {
            ProcessRelease(p);
            // A lifted touch leaves everything; the mouse still hovers where it is.
            HandleEnterExit(p, p.id == Input::MouseId && !p.canceled ? over : nullptr);
            DirectRelease(p);
            // A canceled pointer sends no finger-up broadcast.
            if (p.ended) {
                m_finger.Index = p.id;
                m_finger.StartScreenPosition = p.pressPosition;
                m_finger.ScreenPosition = p.position;
                m_finger.Age = float(m_engine.GetClock().unscaledTime - p.pressTime);
                m_fingerUp.Invoke(m_finger);
            }
        }
    }
}

// Records where and on what the press began, then picks the objects that later steps use:
// pointerDrag for drags, pointerPress for up and click.
void InputSystem::ProcessPress(Pointer& p) {
    PointerEventData& e = p.data;
    e.eligibleForClick = true;
    e.dragging = false;
    e.useDragThreshold = true;
    e.pressPosition = p.pressPosition;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    // A hit without a camera, such as UI on an overlay canvas, falls back to the main camera,
    // which may be null.
    e.pressEventCamera = e.pointerPressRaycast.camera ? e.pointerPressRaycast.camera : Camera::Main();
    if (e.pressEventCamera) e.pressRay = e.pressEventCamera->ScreenPointToRay(e.pressPosition);

    GameObject* over = e.pointerCurrentRaycast.gameObject;
    // Pressing anything but the selected object clears the selection; a selectable selects itself.
    if (GetEventHandler<ISelectHandler>(over) != m_selected) SetSelectedGameObject(nullptr);

    e.rawPointerPress = over;
    e.pointerDrag = GetEventHandler<IDragHandler>(over);
    e.pointerPress = GetEventHandler<IPointerDownHandler>(over);
    if (e.pointerPress) {
        Execute<IPointerDownHandler>(e.pointerPress, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    } else {
        // Without a down handler the nearest click handler takes the press, so an object that
        // handles clicks alone can still be clicked.
        e.pointerPress = GetEventHandler<IPointerClickHandler>(over);
    }
    double now = m_engine.GetClock().unscaledTime;
    // Presses less than 0.3 s after the previous one raise the count: after a long pause, presses
    // at 10.0, 10.2 and 10.6 s count 1, 2 and 1.
    e.clickCount = (now - e.clickTime < 0.3) ? e.clickCount + 1 : 1;
    e.clickTime = now;
}

void InputSystem::ProcessDrag(Pointer& p) {
    PointerEventData& e = p.data;
    if (!e.pointerDrag) return;
    if (!e.dragging) {
        Vector2 moved = e.position - e.pressPosition;
        // Compares squared lengths to avoid a root. With a threshold of 10, an offset of (6, 8)
        // gives 100, which is not below 100, so the drag begins. A handler can clear
        // useDragThreshold to begin on the first movement.
        if (e.useDragThreshold && glm::dot(moved, moved) < DragThreshold * DragThreshold) return;
        e.dragging = true;
        Execute<IBeginDragHandler>(e.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    }
    // A drag taken by another handler than the press releases the press and cancels its click.
    if (e.pointerPress && e.pointerPress != e.pointerDrag) {
        Execute<IPointerUpHandler>(e.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
    }
    // Tested again because a handler called above may have cleared pointerDrag, or destroyed the
    // object, which clears it through OnObjectDestroyed.
    if (e.pointerDrag) Execute<IDragHandler>(e.pointerDrag, [&](IDragHandler& h) { h.OnDrag(e); });
}

// Sends up, then click, then end drag, and forgets the press.
void InputSystem::ProcessRelease(Pointer& p) {
    PointerEventData& e = p.data;
    GameObject* press = e.pointerPress;
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(e.pointerCurrentRaycast.gameObject);
    // A click needs a real release, not a cancel, over an object whose nearest click handler is
    // the one pressed, and no other object's drag may have taken the press over.
    if (p.ended && press && press == clickHandler && e.eligibleForClick)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    // Also runs on a cancel, so a drag that began gets its end.
    if (e.pointerDrag && e.dragging)
        Execute<IEndDragHandler>(e.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    e.pointerDrag = nullptr;
    e.dragging = false;
}

// Moves the hover to newEnter, or to nothing when null. hoverChain lists the hovered object and
// its ancestors, innermost first. Going from A to its sibling B under Panel exits A, enters B and
// leaves Panel alone, and the chain becomes B, Panel and Panel's ancestors.
void InputSystem::HandleEnterExit(Pointer& p, GameObject* newEnter) {
    PointerEventData& e = p.data;
    if (newEnter == e.pointerEnter) return;
    auto& chain = p.hoverChain;
    GameObject* common = nullptr;
    for (Transform* t = newEnter ? &newEnter->GetTransform() : nullptr; t && !common; t = t->Parent())
        if (std::find(chain.begin(), chain.end(), &t->GetGameObject()) != chain.end())
            common = &t->GetGameObject();

    // Stays at the chain's end if nothing is shared, so the whole old chain exits and none of it
    // is kept.
    size_t keepFrom = chain.size();
    for (size_t k = 0; k < chain.size(); ++k) {
        if (chain[k] == common) {
            keepFrom = k;
            break;
        }
        Execute<IPointerExitHandler>(chain[k], [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    }
    m_chainScratch.clear();
    for (Transform* t = newEnter ? &newEnter->GetTransform() : nullptr; t && &t->GetGameObject() != common;
         t = t->Parent())
        m_chainScratch.push_back(&t->GetGameObject());
    e.pointerEnter = newEnter;
    for (size_t k = 0; k < m_chainScratch.size(); ++k)
        Execute<IPointerEnterHandler>(m_chainScratch[k],
                                      [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
    // The shared ancestors follow the newly entered objects, which keeps the innermost-first
    // order. Swapping lets both vectors keep their memory for the next change.
    m_chainScratch.insert(m_chainScratch.end(), chain.begin() + long(keepFrom), chain.end());
    chain.swap(m_chainScratch);
}

// Looks through the main camera alone and ignores UI and the registered raycasters, so the result
// can differ from pointerCurrentRaycast.
GameObject* InputSystem::DirectTarget(const Vector2& screenPoint) const {
    Camera* cam = Camera::Main();
    if (!cam) return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(cam->ScreenPointToRay(screenPoint), hit, cam->FarClip - cam->NearClip,
                          cam->CullingMask, true))
        return nullptr;
    return GetEventHandler<IMousePressHandler>(hit.GetGameObject());
}

void InputSystem::DirectPress(Pointer& p) {
    // Other fingers get no direct press, matching the single mouse button.
    if (p.id != m_primaryId) return;
    p.mousePressTarget = DirectTarget(p.position);
    Execute<IMousePressHandler>(p.mousePressTarget, [](IMousePressHandler& h) { h.OnMouseDown(); });
}

void InputSystem::DirectRelease(Pointer& p) {
    GameObject* target = p.mousePressTarget;
    p.mousePressTarget = nullptr;
    if (!target) return;
    Execute<IMousePressHandler>(target, [](IMousePressHandler& h) { h.OnMouseUp(); });
    // The button call needs a real release with the same object still under the pointer; OnMouseUp
    // above is sent after a cancel as well.
    if (p.ended && DirectTarget(p.position) == target)
        Execute<IMousePressHandler>(target, [](IMousePressHandler& h) { h.OnMouseUpAsButton(); });
}

void InputSystem::SetSelectedGameObject(GameObject* go) {
    if (go == m_selected) return;
    GameObject* old = m_selected;
    // Set before the callbacks, so a handler that asks for the same selection again returns early
    // instead of recursing.
    m_selected = go;
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

// Clears each reference to go that the pointer slots and the selection hold, inactive slots
// included, so later dispatch does not touch a dead object.
void InputSystem::OnObjectDestroyed(GameObject& go) {
    auto clear = [&go](GameObject*& ref) {
        if (ref == &go) ref = nullptr;
    };
    for (auto& p : m_pointers) {
        PointerEventData& e = p.data;
        clear(e.pointerEnter);
        clear(e.pointerPress);
        clear(e.rawPointerPress);
        clear(e.pointerDrag);
        clear(e.pointerCurrentRaycast.gameObject);
        clear(e.pointerPressRaycast.gameObject);
        clear(p.mousePressTarget);
        std::erase(p.hoverChain, &go);
    }
    clear(m_selected);
}

// Drops a removed raycaster from the list, and a removed camera from the event data that outlives
// a frame.
void InputSystem::OnComponentRemoved(Component& c) {
    if (auto* r = ComponentCast<PhysicsRaycaster>(&c)) RemoveRaycaster(r);
    auto* cam = ComponentCast<Camera>(&c);
    if (!cam) return;
    for (auto& p : m_pointers) {
        PointerEventData& e = p.data;
        if (e.pressEventCamera == cam) e.pressEventCamera = nullptr;
        if (e.pointerCurrentRaycast.camera == cam) e.pointerCurrentRaycast.camera = nullptr;
        if (e.pointerPressRaycast.camera == cam) e.pointerPressRaycast.camera = nullptr;
    }
}

}  // namespace engine
