#pragma once
// Settings for a whole UI subtree: an alpha multiplied into every graphic below, whether the
// selectables below can be used, and whether the graphics below take pointer hits. Graphics,
// selectables and hit testing ask the static helpers, which combine every enabled group above an
// object up to one that ignores its parents.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Component {
  public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    static float AlphaOf(const Transform& t);
    static bool AllowsInteraction(const Transform& t);
    static bool AllowsRaycasts(const Transform& t);
};

}  // namespace engine
