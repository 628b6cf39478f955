/*
 * Shows one panel's state through its renderer and animator. SetHighlight makes the panel hold and
 * runs the flash as one tween sequence, which ends on the look saved in m_restColor and
 * m_restEmission. The colour accessors do without a renderer: reads give a clear colour and writes
 * are dropped.
 */
#include "minigames/contest/glassroad/Glass.h"

#include "engine/animation/Animator.h"
#include "engine/core/FieldRange.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "gameflow/LevelContext.h"

ENGINE_REGISTER_TYPE(Glass, void, "Glass") {
    type.Field("Anim", &Glass::Anim);
    type.Field("GlassMeshRenderer", &Glass::GlassMeshRenderer);
    type.Field("HighlightFadeDura", &Glass::HighlightFadeDura, engine::FieldRange::Seconds());
    type.Field("HighlightDura", &Glass::HighlightDura, engine::FieldRange::Seconds());
    type.Field("IsSafe", &Glass::IsSafe);
    type.Field("HightLightColor", &Glass::HightLightColor);
    type.Field("HightLightEmissionColor", &Glass::HightLightEmissionColor);
    type.Operation("SetHighlight", &Glass::SetHighlight);
    type.Operation("Broken", &Glass::Broken);
}

engine::Color Glass::Color() const {
    return GlassMeshRenderer ? GlassMeshRenderer->Color : engine::Color::Clear();
}

void Glass::Color(const engine::Color& c) {
    if (GlassMeshRenderer) GlassMeshRenderer->Color = c;
}

engine::Color Glass::EmissionColor() const {
    return GlassMeshRenderer ? GlassMeshRenderer->EmissionColor : engine::Color::Clear();
}

void Glass::EmissionColor(const engine::Color& c) {
    if (GlassMeshRenderer) GlassMeshRenderer->EmissionColor = c;
}

// Outside ABTestA the hold is 2 s whatever the field held before, so with the default fades a
// flash lasts 0.1 + 2 + 0.1 = 2.2 s instead of 1.7 s.
void Glass::Awake() {
    if (!LevelContext::ABTestA()) HighlightDura = 2.f;
}

void Glass::SetHighlight() {
    // Set before the renderer check, so a panel that cannot flash still holds the runner.
    IsSafe = true;
    if (!GlassMeshRenderer) return;
    // A flash over a flash starts again from the panel's own look, not from the half-lit one.
    if (m_flash.IsActive())
        m_flash.Kill();
    else {
        m_restColor = Color();
        m_restEmission = EmissionColor();
    }
    engine::Renderer& surface = *GlassMeshRenderer;
    m_flash = engine::Tweens::NewSequence(&GetGameObject());
    // A joined tween runs alongside the one appended before it, so glow and colour fade together
    // both ways.
    m_flash.Append(engine::Tweens::EmissionColor(surface, HightLightEmissionColor, HighlightFadeDura))
        .Join(engine::Tweens::Color(surface, HightLightColor, HighlightFadeDura))
        .AppendInterval(HighlightDura)
        .Append(engine::Tweens::EmissionColor(surface, m_restEmission, HighlightFadeDura))
        .Join(engine::Tweens::Color(surface, m_restColor, HighlightFadeDura))
        .AppendCallback([this] {
            // Writes the saved look exactly, so that no rounding from the fade is left for the
            // next flash to save.
            Color(m_restColor);
            EmissionColor(m_restEmission);
        });
}

void Glass::Broken() {
    if (Anim) Anim->SetTrigger("Broken");
}
