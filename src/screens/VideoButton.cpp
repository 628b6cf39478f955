/*
 * Polls ScreenAds for a rewarded video and switches the shine, loading mark, button and animator
 * together. Start sets the first state, then Update asks again at intervals, and Enable or Disable
 * lets only a change through to Apply.
 */
#include "screens/VideoButton.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/ScreenAds.h"

void VideoButton::Start() {
    // Forced because m_enable starts false: with no video ready, an unforced Disable would return
    // early and leave the widgets as they were laid out.
    Refresh(true);
}

void VideoButton::Update() {
    float now = float(engine::Time::GetTime());
    // After a check at 10.0 the next comes in the first frame later than 10.5.
    if (now - m_lastCheckVideoTime <= CheckInterval) return;
    Refresh(false);
    m_lastCheckVideoTime = now;
}

void VideoButton::Refresh(bool force) {
    bool ready = ScreenAds::IsRewardedVideoReady(Placement);
    if (ready)
        Enable(force);
    else
        Disable(force);
}

void VideoButton::Enable(bool force) {
    if (m_enable && !force) return;
    Apply(true);
}

void VideoButton::Disable(bool force) {
    if (!m_enable && !force) return;
    Apply(false);
}

void VideoButton::Apply(bool enable) {
    m_enable = enable;
    if (Shine) Shine->SetActive(enable);
    if (Loading) Loading->SetActive(!enable);
    if (Button) Button->SetInteractable(enable);
    if (auto* anim = GetComponent<engine::Animator>()) anim->SetEnabled(enable);
}

void VideoButton::SetNum(int num) {
    if (NumText) NumText->SetText("+" + std::to_string(num));
}

ENGINE_REGISTER_TYPE(VideoButton, void, "VideoButton") {
    type.Field("Placement", &VideoButton::Placement);
    type.Field("Button", &VideoButton::Button);
    type.Field("Shine", &VideoButton::Shine);
    type.Field("Loading", &VideoButton::Loading);
    type.Field("NumText", &VideoButton::NumText);
    type.Operation("SetNum", &VideoButton::SetNum);
}
