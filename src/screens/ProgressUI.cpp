/*
 * Fills a result screen's progress widget from GamePlay's current level and progress.
 * RefreshResultUI does the whole update: it sets the numbers and the bar, then shows one of the
 * two result texts and writes only that one. SetLevel and SetProgresss also work alone, and null
 * texts or a null bar are skipped, so a layout may leave them out.
 */
#include "screens/ProgressUI.h"

#include <algorithm>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameflow/GamePlay.h"

namespace {
void Show(engine::Text* text, bool shown) {
    if (text) text->GetGameObject().SetActive(shown);
}
void Write(engine::Text* text, const std::string& s) {
    if (text) text->SetText(s);
}
}  // namespace

void ProgressUI::SetLevel(int lv) {
    for (engine::Text* t : {CurrLevelNum1, CurrLevelNum2}) Write(t, std::to_string(lv));
    for (engine::Text* t : {NextLevelNum1, NextLevelNum2}) Write(t, std::to_string(lv + 1));
}

void ProgressUI::SetProgresss(float p) {
    if (!ProgressBar) return;
    float clamped = std::clamp(p, 0.f, 1.f);
    // Maps 0..1 linearly onto the range: with a range of 0.1 to 0.9, progress 0.25 gives 0.1 +
    // 0.25 * 0.8 = 0.3. The clamp keeps the fill inside the range when the progress lies outside
    // 0..1.
    ProgressBar->SetFillAmount(ProgressBarRange.x + clamped * (ProgressBarRange.y - ProgressBarRange.x));
}

void ProgressUI::RefreshResultUI(bool succ) {
    // Without a GamePlay instance the widget shows level 0 at progress 0.
    int level = GamePlay::Instance ? GamePlay::Instance->CurrentLevel : 0;
    float progress = GamePlay::Instance ? GamePlay::Instance->Progress() : 0;
    SetLevel(level);
    SetProgresss(progress);
    Show(CleardText, succ);
    Show(CompletedText, !succ);
    if (succ)
        Write(CleardText, "Level " + std::to_string(level) + " cleared!");
    else
        // Truncated, so that an almost finished level never reads as 100%.
        Write(CompletedText, std::to_string(int(progress * 100)) + "% completed");
}

ENGINE_REGISTER_TYPE(ProgressUI, void, "ProgressUI") {
    type.Field("CurrLevelNum1", &ProgressUI::CurrLevelNum1);
    type.Field("CurrLevelNum2", &ProgressUI::CurrLevelNum2);
    type.Field("NextLevelNum1", &ProgressUI::NextLevelNum1);
    type.Field("NextLevelNum2", &ProgressUI::NextLevelNum2);
    type.Field("ProgressBar", &ProgressUI::ProgressBar);
    type.Field("ProgressBarRange", &ProgressUI::ProgressBarRange);
    type.Field("CompletedText", &ProgressUI::CompletedText);
    type.Field("CleardText", &ProgressUI::CleardText);
}
