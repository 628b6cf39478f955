/*
 * Answers what the canvas groups around an object add up to. The three static queries share one
 * walk from the object up through its parents and differ only in the callback, which returns false
 * to end the walk early.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_TYPE(CanvasGroup, void, "CanvasGroup") {
    type.Field("Alpha", &CanvasGroup::Alpha);
    type.Field("Interactable", &CanvasGroup::Interactable);
    type.Field("BlocksRaycasts", &CanvasGroup::BlocksRaycasts);
    type.Field("IgnoreParentGroups", &CanvasGroup::IgnoreParentGroups);
}

namespace {
template <typename Fn>
void ForEachGroup(const Transform& start, Fn&& fn) {
    for (const Transform* t = &start; t; t = t->Parent()) {
        for (auto& c : t->GetGameObject().Components()) {
            auto* g = ComponentCast<const CanvasGroup>(c.get());
            // A disabled group is skipped whole, so its IgnoreParentGroups does not stop the walk
            // either.
            if (!g || !g->IsEnabled()) continue;
            if (!fn(*g)) return;
            // Tested after fn, so a group that ignores its parents still applies its own settings.
            if (g->IgnoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::AlphaOf(const Transform& t) {
    float alpha = 1;
    ForEachGroup(t, [&](const CanvasGroup& g) {
        alpha *= g.Alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const Transform& t) {
    bool allowed = true;
    // Assigns and returns the flag, so the first group that forbids interaction settles the
    // answer.
    ForEachGroup(t, [&](const CanvasGroup& g) { return allowed = g.Interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Transform& t) {
    bool allowed = true;
    ForEachGroup(t, [&](const CanvasGroup& g) { return allowed = g.BlocksRaycasts; });
    return allowed;
}

}  // namespace engine
