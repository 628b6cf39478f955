#pragma once
// Base of the drawn UI widgets (Image, Text): a colour, whether the widget takes pointer hits, and a
// tint that state transitions cross-fade (a button's colour states). The drawn colour is
// Color x tint x the alpha of the canvas groups above. Hit testing asks RaycastTarget; the renderer
// asks DrawColor and the RectTransform on the same object.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
  public:
    engine::Color Color = engine::Color::White();
    bool RaycastTarget = true;

    const engine::Color& GetColor() const { return Color; }
    void SetColor(const engine::Color& c) { Color = c; }

    // The tint a cross-fade has reached; white when none ran.
    const engine::Color& Tint() const { return m_tint; }
    engine::Color DrawColor() const;
    // Fades the tint to target over duration seconds (at once for 0), on real time when
    // ignoreTimeScale, so that a paused game's buttons still fade. Without useAlpha the tint keeps
    // its alpha.
    void CrossFadeColor(const engine::Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    RectTransform* GetRectTransform() const;
    // The root canvas this graphic is drawn on, or none.
    Canvas* GetCanvas() const;

    void Update() override;

  protected:
    Graphic() = default;

  private:
    double Now() const;

    engine::Color m_tint = engine::Color::White();
    engine::Color m_fadeFrom, m_fadeTo;
    double m_fadeStart = 0;
    float m_fadeDuration = 0;
    bool m_fadeUnscaled = true;
    bool m_fading = false;
};

}  // namespace engine
