#pragma once
// A short-lived "+n" or "-n" tip beside a counter; it removes itself when its animation ends.

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class ArrowNumTip : public engine::Component {
  public:
    engine::Animator* Anim = nullptr;
    engine::Text* AddText = nullptr;
    engine::Text* SubText = nullptr;

    void SetNum(int v);
    void OnAnimEnd();
};
