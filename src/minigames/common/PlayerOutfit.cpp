#include "minigames/common/PlayerOutfit.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "foundation/Game.h"
#include "shop/ShopCars.h"

void PlayerOutfit::Start() {
    ShopCars* cars = ShopCars::Get(GetEngine().GetContent());
    if (!cars) return;
    m_cars = cars;
    m_listener = cars->onWornChanged.AddListener([this] { Dress(); });
    Dress();
}

void PlayerOutfit::OnDestroy() {
    if (m_cars && m_listener) m_cars->onWornChanged.RemoveListener(m_listener);
    m_listener = 0;
}

void PlayerOutfit::Dress() {
    ShopCars* cars = ShopCars::Get(GetEngine().GetContent());
    if (!cars || cars->Count() == 0) return;
    if (m_outfit) GetEngine().Destroy(m_outfit);
    m_outfit = nullptr;
    // The profile's CarSkin is what the player wears; an outfit the catalogue does not own (a value
    // stored by an older catalogue) falls back to the catalogue's current one.
    int idx = GGame::Game::User().CarSkin.Value();
    if (cars->IsLock(idx)) idx = cars->GetCurrent();
    const ShopCarData& car = cars->DataList[size_t(idx)];
    if (engine::GameObject* prefab = car.GetPrefab(GetEngine().GetContent())) {
        engine::Transform* parent = Parent ? &Parent->GetTransform() : &GetTransform();
        m_outfit = GetEngine().Instantiate(*prefab, parent);
    }
    if (car.Colours.empty()) return;
    const engine::Color& colour = car.Colours[size_t(car.GetCurrentColour())].Mat1;
    for (engine::Renderer* part : Tinted)
        if (part) part->SetColor(colour);
}

ENGINE_REGISTER_TYPE(PlayerOutfit, void, "PlayerOutfit") {
    type.Field("Parent", &PlayerOutfit::Parent);
    type.Field("Tinted", &PlayerOutfit::Tinted);
}
