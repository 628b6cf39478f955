/*
 * Runs the pull as a balance of time: Press raises the fill, Update drains it, checks the bar's
 * top against the window and adds the frame's time to the score or takes it off. RandomArrowPos
 * keeps moving the window under the bar by scheduling itself again. Once the score reaches a
 * bound, m_end stops taps and scoring, and the level takes over.
 */
#include "minigames/contest/tugofwar/UITugOfWar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameflow/LevelContext.h"
#include "minigames/contest/tugofwar/TugOfWarLevel.h"

ENGINE_REGISTER_TYPE(UITugOfWar, void, "UITugOfWar") {
    using engine::FieldRange;
    type.Field("FillBar", &UITugOfWar::FillBar);
    type.Field("FillTop", &UITugOfWar::FillTop);
    type.Field("BarContainer", &UITugOfWar::BarContainer);
    type.Field("Arrow", &UITugOfWar::Arrow);
    type.Field("ArrowUp", &UITugOfWar::ArrowUp);
    type.Field("ArrowDown", &UITugOfWar::ArrowDown);
    type.Field("StartScreen", &UITugOfWar::StartScreen);
    type.Field("GreenColor", &UITugOfWar::GreenColor);
    type.Field("RedColor", &UITugOfWar::RedColor);
    type.Field("ArrowMoveDura", &UITugOfWar::ArrowMoveDura, FieldRange::Seconds());
    type.Field("ArrowMargin", &UITugOfWar::ArrowMargin, FieldRange::Size());
    // RandomArrowPos schedules itself with this delay, so the lower bound keeps the window from
    // jumping on every frame.
    type.Field("ArrowChangeDura", &UITugOfWar::ArrowChangeDura,
               FieldRange::Between(0.1, 86400, "a duration in seconds"));
    type.Field("DrainSpeed", &UITugOfWar::DrainSpeed, FieldRange::Between(0, 100));
    type.Field("TapPower", &UITugOfWar::TapPower, FieldRange::Fraction());
    type.Operation("Press", &UITugOfWar::Press);
    type.Operation("RandomArrowPos", &UITugOfWar::RandomArrowPos);
}

int UITugOfWar::Verdict(double score) {
    if (score >= WinScore) return 1;
    if (score <= -WinScore) return -1;
    return 0;
}

void UITugOfWar::Awake() {
    Level = GetComponentInParent<TugOfWarLevel>();
    m_height = BarContainer ? BarContainer->GetRect().height : 0.f;
    m_barHeight = ArrowUp && ArrowDown ? ArrowUp->AnchoredPosition.y - ArrowDown->AnchoredPosition.y : 0.f;
    // The limits keep the whole window, plus the margin, inside the container. With a height of
    // 400, a window of 100 centred on Arrow and a margin of 20, they are -130 and 130.
    m_arrowMinY = ArrowMargin + (m_barHeight / 2 - m_height / 2);
    m_arrowMaxY = m_height / 2 - m_barHeight / 2 - ArrowMargin;
    SetArrowY(0);
    SetFill(0.5f);
}

float UITugOfWar::ArrowY() const {
    return Arrow ? Arrow->AnchoredPosition.y : 0.f;
}

void UITugOfWar::SetArrowY(float y) {
    if (Arrow) Arrow->AnchoredPosition.y = y;
}

// Arrow's own y is added to both edges to compare them with FillTop in the container's space. A
// missing part counts as outside.
bool UITugOfWar::IsInRange() const {
    if (!FillTop || !ArrowUp || !ArrowDown) return false;
    float top = FillTop->AnchoredPosition.y;
    return top >= ArrowY() + ArrowDown->AnchoredPosition.y && top <= ArrowY() + ArrowUp->AnchoredPosition.y;
}

// A fill of 0.5 puts the top at 0, the middle. FillTop moves before the tint is chosen, because
// IsInRange reads its position.
void UITugOfWar::SetFill(float f) {
    m_fill = f;
    if (FillTop) FillTop->AnchoredPosition.y = m_height * f - m_height / 2;
    if (FillBar) {
        FillBar->SetFillAmount(f);
        FillBar->SetColor(IsInRange() ? GreenColor : RedColor);
    }
}

void UITugOfWar::Press() {
    if (m_end || !LevelContext::IsPlaying()) return;
    if (!m_start) {
        // The first tap only starts the pull: it adds no power.
        m_isInRange = true;
        // Scoring counts from this tap, so the time spent on the hint is left out.
        m_lastTime = engine::Time::GetTime();
        m_start = true;
        if (StartScreen) StartScreen->SetActive(false);
        LevelContext::PlayStarted();
        LevelContext::PlaySound("Whistle");
        if (Level) Level->OnGameStart();
        Invoke("RandomArrowPos", ArrowChangeDura);
        return;
    }
    // With the defaults about 4.3 taps a second (2/7 divided by 1/15) balance the drain.
    SetFill(std::clamp(m_fill + TapPower, 0.f, 1.f));
}

void UITugOfWar::RandomArrowPos() {
    float y = LevelContext::Random().Range(m_arrowMinY, m_arrowMaxY);
    // A move still running is stopped first, so that two tweens never write the window's position
    // together. The new one starts from wherever the window stands.
    m_arrowMove.Kill();
    if (Arrow)
        m_arrowMove = engine::Tweens::To(
            &Arrow->GetGameObject(), [this] { return ArrowY(); }, [this](float v) { SetArrowY(v); }, y,
            ArrowMoveDura);
    if (!m_end) LevelContext::PlaySound("TugOfWar_Jump", 0.6f);
    Invoke("RandomArrowPos", ArrowChangeDura);
}

void UITugOfWar::Update() {
    if (!m_start || m_end || !LevelContext::IsPlaying()) return;
    double now = engine::Time::GetTime();
    SetFill(std::clamp(m_fill - DrainSpeed * engine::Time::DeltaTime(), 0.f, 1.f));
    bool inRange = IsInRange();
    // The moment the bar crosses an edge starts a new stretch: it counts for neither side.
    if (inRange != m_isInRange) {
        m_lastTime = now;
        m_isInRange = inRange;
    }
    // A 0.02 s frame is worth 0.02 either way, so the score does not depend on the frame rate.
    m_score += inRange ? now - m_lastTime : -(now - m_lastTime);
    m_lastTime = now;
    int verdict = Verdict(m_score);
    if (verdict == 0) return;
    m_end = true;
    if (!Level) return;
    if (verdict > 0)
        Level->PlayerWin();
    else
        Level->EnemyWin();
}
