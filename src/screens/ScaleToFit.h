#pragma once
// Keeps a screen laid out for a portrait phone whole on any window: the rectangle keeps its own
// size (the reference screen's, in canvas units) and shrinks evenly when its parent is smaller, as
// a landscape window is in height, so that nothing is cut off or runs into its neighbour.

#include "engine/core/Component.h"

class ScaleToFit : public engine::Component {
  public:
    void Start() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();
    float Scale() const { return m_scale; }

  private:
    float m_scale = 1;
};
