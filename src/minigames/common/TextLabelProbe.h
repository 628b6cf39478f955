#pragma once
// How the window renderer finds the 3D text labels to draw: it asks this of each component. Kept
// out of TextLabel3D itself so that the headless game needs no renderer header.

#include "engine/render/GlRenderer.h"
#include "minigames/common/TextLabel3D.h"

inline bool TextLabelProbe(const engine::Component& c, engine::WorldLabel& out) {
    auto* label = dynamic_cast<const TextLabel3D*>(&c);
    if (!label) return false;
    out = {label->GetTransform().Position(), &label->Text, label->CharacterSize, label->Color};
    return true;
}
