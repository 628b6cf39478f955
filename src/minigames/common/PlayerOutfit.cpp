#include "minigames/common/PlayerOutfit.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "gameflow/LevelContext.h"

void PlayerOutfit::Start() {
    LevelContext::Outfit outfit = LevelContext::PlayerOutfit(GetEngine().GetContent());
    if (outfit.prefab) {
        engine::Transform* parent = Parent ? &Parent->GetTransform() : &GetTransform();
        m_outfit = GetEngine().Instantiate(*outfit.prefab, parent);
    }
    if (!outfit.hasColour) return;
    for (engine::Renderer* part : Tinted)
        if (part) part->SetColor(outfit.colour);
}

ENGINE_REGISTER_TYPE(PlayerOutfit, void, "PlayerOutfit") {
    type.Field("Parent", &PlayerOutfit::Parent);
    type.Field("Tinted", &PlayerOutfit::Tinted);
}
