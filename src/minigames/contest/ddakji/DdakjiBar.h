#pragma once
// The strength bar of ddakji: FillBar's local y scale is the fill. StartFill runs it from where it
// stands to the top (1.23) and back, at an even speed, without end, until StopFill freezes it. The
// throw flips the tile when the frozen fill lies strictly inside the target band. Band, when set, is
// the overlay's picture of the band: laid out from TargetMin and TargetMax so that what the player
// sees is what is judged.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

class DdakjiBar : public engine::Component {
  public:
    static constexpr float TopFill = 1.23f;

    engine::GameObject* FillBar = nullptr;  // its local y scale is the fill
    engine::RectTransform* Band = nullptr;
    float FillDura = 1.25f;
    float TargetMin = 0.25f;
    float TargetMax = 0.75f;

    void Awake() override { LayoutBand(); }
    // Lays the band's picture out over the fills it accepts.
    void LayoutBand();
    void StartFill();
    void StopFill();
    bool IsInTarget() const;
    bool IsFilling() const { return m_fill.IsActive(); }
    float Fill() const;

  private:
    engine::Tween m_fill;
};
