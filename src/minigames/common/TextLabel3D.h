#pragma once
// A line of text standing in the 3D scene (a count-down over the field, a number on a shirt). Game
// code sets Text; the window renderer draws it at the object's position, facing the camera.

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class TextLabel3D : public engine::Component {
  public:
    std::string Text;
    float CharacterSize = 1;  // world units per line
    engine::Color Color = engine::Color::White();

    const std::string& GetText() const { return Text; }
    void SetText(const char* text) { Text.assign(text); }
};
