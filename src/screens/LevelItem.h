#pragma once
// One button of the hall screen's level list: shows its level number, coloured and badged by
// whether the player has passed it, is on it, or has not reached it; a click asks the hall screen to
// start it. Under the number it names the level's mini-game.

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class Text;
}

class LevelItem : public engine::Component {
  public:
    engine::Color LevelTextColorUnlock = engine::Color::White();
    engine::Color LevelTextColorLock{0.5f, 0.5f, 0.5f, 1};
    engine::Text* LevelText = nullptr;
    engine::Text* GameText = nullptr;
    engine::GameObject* UnlockStatus = nullptr;
    engine::GameObject* NewStatus = nullptr;
    engine::GameObject* LockStatus = nullptr;

    void Reset(int lv);
    void OnClick();
    int Level() const { return m_level; }
    // "RedLight" reads "Red Light".
    static std::string ReadableName(const std::string& folder);

  private:
    int m_level = 0;
};
