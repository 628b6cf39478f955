#pragma once
// Taps as a finger gives them, for the tests of buttons and screens: a press and a release at the
// centre of a widget's screen rectangle through the input routing (engine::Input), never a call of
// the handler. The input applies the release a frame after the press, so a tap lands two frames
// after it was given: step the engine twice before looking at its effect.
//
// CoverScreen puts a raycast target over the whole screen, on top of every canvas: it takes every
// tap, as a screen left over the level would.
//
// UiCanvas gives a screen template the overlay canvas it hangs under in the game (reference
// 1080 x 1920, scaled to the screen), so that it is drawn and takes taps.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

inline constexpr int kTestFinger = 4;

inline engine::Vector2 CentreOf(const engine::GameObject& widget) {
    auto* rect = widget.GetComponent<engine::RectTransform>();
    EXPECT_TRUE(rect) << widget.GetName() << " has no screen rectangle";
    return rect ? rect->ScreenRect().Center() : engine::Vector2(0);
}

inline void TapAt(const engine::Vector2& at, int finger = kTestFinger) {
    engine::Input::Press(finger, at);
    engine::Input::Release(finger, at);
}

inline void TapOn(const engine::GameObject& widget) {
    TapAt(CentreOf(widget));
}

inline void TapOn(const engine::Component& widget) {
    TapOn(widget.GetGameObject());
}

inline engine::Transform* UiCanvas(engine::Engine& engine, int sortOrder = 30) {
    engine::GameObject* go = engine.CreateGameObject("TestCanvas");
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->AnchorMin = {0, 0};
    rect->AnchorMax = {1, 1};
    rect->SizeDelta = {0, 0};
    go->AddComponent<engine::Canvas>()->SortOrder = sortOrder;
    go->AddComponent<engine::CanvasScaler>()->MatchWidthOrHeight = 0.5f;
    return &go->GetTransform();
}

inline engine::GameObject* CoverScreen(engine::Engine& engine) {
    engine::Transform* canvas = UiCanvas(engine, 10000);
    canvas->GetGameObject().AddComponent<engine::Image>();
    return &canvas->GetGameObject();
}
