/*
 * Sets up the scene that UI tests start from and feeds it pointer input. SetUp starts the engine,
 * puts the screen back to its reference size and creates one canvas; tests then hang widgets under
 * it and attach recorders to them. Input is queued at screen pixels and takes effect when a frame
 * is stepped, which Tap does after the press and again after the release. Recorders write into the
 * fixture's shared log, so the order of events across several objects can be compared as one list.
 */
#pragma once
// A headless engine with one reference-sized canvas, helpers that build widgets on it, and a
// component that records every pointer event it gets.

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// Records "Name:Event" lines into a shared log.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
  public:
    // Not owned. It may stay null, in which case the events are still kept in the list below.
    std::vector<std::string>* log = nullptr;
    // Copies of the event data for this object alone, for tests that look at more than the order
    // of events.
    std::vector<engine::PointerEventData> events;

    void OnPointerDown(const engine::PointerEventData& d) override { Add("Down", d); }
    void OnPointerUp(const engine::PointerEventData& d) override { Add("Up", d); }
    void OnPointerClick(const engine::PointerEventData& d) override { Add("Click", d); }
    void OnBeginDrag(const engine::PointerEventData& d) override { Add("BeginDrag", d); }
    void OnDrag(const engine::PointerEventData& d) override { Add("Drag", d); }
    void OnEndDrag(const engine::PointerEventData& d) override { Add("EndDrag", d); }

  private:
    void Add(const char* what, const engine::PointerEventData& d) {
        if (log) log->push_back(GetGameObject().GetName() + ":" + what);
        events.push_back(d);
    }
};

// Takes only clicks, so that a drag handler above it can take the drag.
class ClickOnly : public engine::Component, public engine::IPointerClickHandler {
  public:
    // Not owned, and must be set before the first click arrives. Record serves Recorder only, so
    // the test assigns this one itself.
    std::vector<std::string>* log = nullptr;
    void OnPointerClick(const engine::PointerEventData&) override {
        log->push_back(GetGameObject().GetName() + ":Click");
    }
};

class UIFixture : public EngineFixture {
  protected:
    // The base comes first because the canvas is created through the engine it provides.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::ResetSize();
        canvas = MakeCanvas("Canvas", 0);
    }
    // The screen size is static and outlives the engine, so it is put back here for tests that
    // follow one which changed it.
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Screen::ResetSize();
    }

    // A canvas with a higher sort order is in front and receives a tap where two overlap.
    engine::GameObject* MakeCanvas(const std::string& name, int sortOrder) {
        engine::GameObject* go = engine->CreateGameObject(name);
        go->AddComponent<engine::Canvas>()->SortOrder = sortOrder;
        go->AddComponent<engine::CanvasScaler>();
        return go;
    }

    // A centred rectangle of size units at pos units from the parent's centre.
    engine::GameObject* Widget(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                               engine::Vector2 size, bool image = true) {
        engine::GameObject* go = engine->CreateGameObject(name, &parent->GetTransform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->AnchoredPosition = pos;
        rt->SizeDelta = size;
        if (image) go->AddComponent<engine::Image>();
        return go;
    }
    // Stretches to the parent's edges through the anchors, with no size of its own. It therefore
    // covers the screen only if the parent does.
    engine::GameObject* FullScreen(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = Widget(parent, name, {0, 0}, {0, 0});
        auto* rt = go->GetComponent<engine::RectTransform>();
        rt->AnchorMin = {0, 0};
        rt->AnchorMax = {1, 1};
        return go;
    }
    // The component points at the fixture's log, a member that still exists while TearDown runs.
    Recorder* Record(engine::GameObject* go) {
        auto* r = go->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }

    // Canvas units at the reference size are pixels; (0, 0) is the screen centre.
    static engine::Vector2 Px(float x, float y) { return {540 + x, 960 + y}; }
    // Press and release fall in separate frames, so a tap advances time by two steps and the
    // pressed state exists for a frame in between.
    void Tap(engine::Vector2 p, int id = 0) {
        engine::Input::Press(id, p);
        Step();
        engine::Input::Release(id, p);
        Step();
    }

    // Created anew in SetUp through the engine; tests use the pointer but do not free it.
    engine::GameObject* canvas = nullptr;
    std::vector<std::string> log;
};

}  // namespace uitest
