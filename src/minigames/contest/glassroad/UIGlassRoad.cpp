#include "minigames/contest/glassroad/UIGlassRoad.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/FieldRange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/contest/glassroad/GlassRoadMiniGame.h"

ENGINE_REGISTER_TYPE(UIGlassRoad, void, "UIGlassRoad") {
    type.Field("StartScreen", &UIGlassRoad::StartScreen);
    type.Field("Timer", &UIGlassRoad::Timer);
    type.Field("TimeText", &UIGlassRoad::TimeText);
    type.Field("TimeBar", &UIGlassRoad::TimeBar);
    type.Field("TotalTime", &UIGlassRoad::TotalTime,
               engine::FieldRange::Between(0.01, 86400, "a duration in seconds"));
    type.Operation("StartTimer", &UIGlassRoad::StartTimer);
}

void UIGlassRoad::StartTimer() {
    m_startTime = engine::Time::GetTime();
    m_started = true;
    m_miniGame = GetGameObject().GetComponentInParent<GlassRoadMiniGame>();
    Refresh();
}

void UIGlassRoad::Update() {
    // Before the first tap the timer is hidden and nothing counts.
    if (m_started) Refresh();
}

void UIGlassRoad::FormatTime(float seconds, char (&out)[16]) {
    // Hundredths counted in whole numbers, so that 12.345 never reads 12:35 nor 12:33.
    // A day at most, as the field allows.
    double clamped = std::clamp(double(seconds), 0.0, 86400.0);
    int hundredths = int(std::floor(clamped * 100.0 + 1e-6));
    std::snprintf(out, sizeof out, "%02d:%02d", hundredths / 100, hundredths % 100);
}

void UIGlassRoad::Refresh() {
    float remaining = TotalTime - float(engine::Time::GetTime() - m_startTime);
    if (remaining < 0) {
        if (m_miniGame) m_miniGame->TimeOut();
        remaining = 0;
    }
    if (TimeBar) TimeBar->SetFillAmount(remaining / TotalTime);
    if (TimeText) {
        char text[16];
        FormatTime(remaining, text);
        // Only a changed text is written, so a steady frame allocates nothing.
        if (TimeText->GetText() != text) TimeText->SetText(text);
    }
}
