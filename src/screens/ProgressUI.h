#pragma once
// The level progress widget of the result screens: the current and next level numbers, a bar
// filled to the level's progress, and either "Level N cleared!" or "N% completed".

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ProgressUI : public engine::Component {
  public:
    engine::Text* CurrLevelNum1 = nullptr;
    engine::Text* CurrLevelNum2 = nullptr;
    engine::Text* NextLevelNum1 = nullptr;
    engine::Text* NextLevelNum2 = nullptr;
    engine::Image* ProgressBar = nullptr;
    // The bar's fill amount at progress 0 and at progress 1 (the bar's picture may have caps).
    engine::Vector2 ProgressBarRange{0, 1};
    engine::Text* CompletedText = nullptr;
    engine::Text* CleardText = nullptr;

    void SetLevel(int lv);
    void SetProgresss(float p);
    void RefreshResultUI(bool succ);
};
