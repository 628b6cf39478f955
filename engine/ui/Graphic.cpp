/*
 * Keeps the tint that cross-fades move and combines it with Color and the group alpha when the
 * draw colour is asked for. CrossFadeColor records the fade's ends and start time, and Update
 * moves the tint along until it reaches the target.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_TYPE(Graphic, void, "Graphic") {
    type.Field("Color", &Graphic::Color);
    type.Field("RaycastTarget", &Graphic::RaycastTarget);
}

engine::Color Graphic::DrawColor() const {
    engine::Color c(Color.r * m_tint.r, Color.g * m_tint.g, Color.b * m_tint.b, Color.a * m_tint.a);
    c.a *= CanvasGroup::AlphaOf(GetTransform());
    return c;
}

double Graphic::Now() const {
    const Clock& k = GetEngine().GetClock();
    return m_fadeUnscaled ? k.unscaledTime : k.time;
}

void Graphic::CrossFadeColor(const engine::Color& target, float duration, bool ignoreTimeScale,
                             bool useAlpha) {
    engine::Color to = target;
    if (!useAlpha) to.a = m_tint.a;
    if (duration <= 0) {
        m_tint = to;
        m_fading = false;
        return;
    }
    // Starting from the tint reached so far lets a new fade replace a running one without a jump.
    m_fadeFrom = m_tint;
    m_fadeTo = to;
    m_fadeUnscaled = ignoreTimeScale;
    // Now() picks its clock by m_fadeUnscaled, so that flag must be set first.
    m_fadeStart = Now();
    m_fadeDuration = duration;
    m_fading = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The target keeps the current tint's red, green and blue, so a colour fade under way stops at
    // the colour it has reached.
    engine::Color to = m_tint;
    to.a = alpha;
    CrossFadeColor(to, duration, ignoreTimeScale, true);
}

void Graphic::Update() {
    if (!m_fading) return;
    // Measured from the start so that the fade does not depend on how frames fall.
    float t = float((Now() - m_fadeStart) / m_fadeDuration);
    if (t >= 1) {
        m_tint = m_fadeTo;
        m_fading = false;
        return;
    }
    m_tint = engine::Color::Lerp(m_fadeFrom, m_fadeTo, t);
}

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    Canvas* found = nullptr;
    // The walk does not stop at the first canvas: the last one found is the topmost.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* c = t->GetGameObject().GetComponent<Canvas>()) found = c;
    return found;
}

}  // namespace engine
