/*
 * Keeps one outfit object on the character and replaces it on demand. Start subscribes to outfit
 * changes and then dresses at once; later notices run the same Dress. The listener captures this,
 * so OnDestroy has to unsubscribe before the component goes.
 */
#include "minigames/common/PlayerOutfit.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "gameflow/LevelContext.h"

void PlayerOutfit::Start() {
    m_listener = LevelContext::AddOutfitListener(GetEngine().GetContent(), [this] { Dress(); });
    Dress();
}

void PlayerOutfit::OnDestroy() {
    LevelContext::RemoveOutfitListener(GetEngine().GetContent(), m_listener);
    m_listener = 0;
}

void PlayerOutfit::Dress() {
    LevelContext::Outfit outfit = LevelContext::PlayerOutfit(GetEngine().GetContent());
    // Leaving before the old outfit is destroyed means that a choice without a template keeps what
    // is worn.
    if (!outfit.prefab) return;
    if (m_outfit) GetEngine().Destroy(m_outfit);
    m_outfit = nullptr;
    engine::Transform* parent = Parent ? &Parent->GetTransform() : &GetTransform();
    m_outfit = GetEngine().Instantiate(*outfit.prefab, parent);
    if (!outfit.hasColour) return;
    for (engine::Renderer* part : Tinted)
        if (part) part->SetColor(outfit.colour);
}

ENGINE_REGISTER_TYPE(PlayerOutfit, void, "PlayerOutfit") {
    type.Field("Parent", &PlayerOutfit::Parent);
    type.Field("Tinted", &PlayerOutfit::Tinted);
}
