#pragma once
// A UI text label: a string drawn inside the object's rectangle at a font size in canvas units,
// aligned to one of nine anchor points. Game code sets the string every time a counter changes.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
  public:
    Text() { Color = engine::Color(0.196f, 0.196f, 0.196f, 1); }

    std::string String;
    int FontSize = 14;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    bool Bold = false;

    const std::string& GetText() const { return String; }
    void SetText(std::string text) { String = std::move(text); }
};

}  // namespace engine
