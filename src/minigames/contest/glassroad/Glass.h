#pragma once
// One glass panel of the bridge. The level numbers it with its row (Index) and flashes it when it is
// the safe one of its row (SetHighlight): only then does it hold (IsSafe); an unflashed panel breaks
// under the runner (Broken, the "Broken" trigger of its animator, which shatters it).

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

class Glass : public engine::Component {
  public:
    engine::Animator* Anim = nullptr;
    engine::Renderer* GlassMeshRenderer = nullptr;
    float HighlightFadeDura = 0.1f;
    float HighlightDura = 1.5f;
    bool IsSafe = false;
    int Index = 0;
    engine::Color HightLightColor = engine::Color(0.55f, 1.f, 0.6f, 0.9f);
    engine::Color HightLightEmissionColor = engine::Color(0.3f, 0.9f, 0.4f, 1.f);

    // The surface's colour and glow.
    engine::Color Color() const;
    void Color(const engine::Color& c);
    engine::Color EmissionColor() const;
    void EmissionColor(const engine::Color& c);

    void Awake() override;
    // Marks the panel safe and flashes it: glow and colour fade in, hold, and fade back to its look.
    void SetHighlight();
    bool IsHighlighting() const { return m_flash.IsActive(); }
    void Broken();

  private:
    engine::Sequence m_flash;
    engine::Color m_restColor = engine::Color::White();
    engine::Color m_restEmission = engine::Color::Clear();
};
