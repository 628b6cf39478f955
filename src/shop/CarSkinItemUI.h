#pragma once
// A cell of a skin grid: shows one skin catalogue entry (its icon once unlocked, a lock picture
// before), its selection and "drawing" highlights, and plays its unlock animation. The grid that
// owns the cells sets onClick.

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine
class CarSkinInfo;

class CarSkinItemUI : public engine::Component {
  public:
    engine::Image* Icon = nullptr;
    std::string UnlockSprite;
    engine::GameObject* BgSelect = nullptr;
    engine::GameObject* BgRandoming = nullptr;
    engine::Animator* Anim = nullptr;

    CarSkinInfo* Data = nullptr;
    std::function<void(CarSkinItemUI&)> onClick;

    void Awake() override;
    void Setup(CarSkinInfo* data);
    void RefreshIcon();
    void SetSelect(bool sel);
    void SetRandoming(bool b);
    void PlayunlockAnim();
    void OnClick();
};
