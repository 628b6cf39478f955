/*
 * Flattens the body and outfit templates into a list of coloured parts, sorts them by depth and
 * creates one UI image for each. Show drives this: Collect reads the templates without
 * instantiating them, and Clear destroys the previous picture first. The name and colour last
 * shown are kept so that a repeated request costs nothing.
 */
#include "shop/OutfitFigure.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shop/ShopCarData.h"

void OutfitFigure::Collect(engine::GameObject& go, const engine::Vector3& origin,
                           const engine::Vector3& scale, bool tintable, bool tintedAbove,
                           const engine::Color& colour, std::vector<Part>& out) const {
    // An inactive object drops out together with its whole subtree.
    if (!go.ActiveSelf()) return;
    // A tinted part's children (a limb's mesh) take the colour too.
    bool tinted =
        tintedAbove || (tintable && std::find(Tinted.begin(), Tinted.end(), go.GetName()) != Tinted.end());
    // An object without a drawable renderer adds no part itself, but its children are still
    // visited.
    if (auto* r = go.GetComponent<engine::Renderer>(); r && r->IsEnabled() && r->Shape != engine::Shape::None)
        out.push_back({origin, r->Size * scale, int(r->Shape), tinted ? colour : r->Color});
    for (engine::Transform* child : go.GetTransform().Children()) {
        // Offsets and scales accumulate down the tree: a parent at y 1 with scale 2 puts a child
        // at local y 0.5 at 1 + 2 * 0.5 = 2.
        Collect(child->GetGameObject(), origin + scale * child->LocalPosition(), scale * child->LocalScale(),
                tintable, tinted, colour, out);
    }
}

void OutfitFigure::Clear() {
    for (engine::GameObject* part : m_parts) GetEngine().Destroy(part);
    m_parts.clear();
}

void OutfitFigure::Show(engine::Content& content, const ShopCarData& car, const engine::Color& colour) {
    // If the last attempt produced no parts, the same request is tried again.
    if (car.Name == m_shownName && colour == m_shownColour && !m_parts.empty()) return;
    Clear();
    m_shownName = car.Name;
    m_shownColour = colour;
    std::vector<Part> parts;
    if (engine::GameObject* body = content.LoadTemplate(Body))
        Collect(*body, engine::Vector3(0), engine::Vector3(1), true, false, colour, parts);
    // Passing tintable as false keeps the outfit in its own colours; only the body takes the
    // chosen one.
    if (engine::GameObject* outfit = car.GetPrefab(content))
        Collect(*outfit, engine::Vector3(0), engine::Vector3(1), false, false, colour, parts);
    // Seen from the front (-z): the farthest first, so that nearer parts cover them.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const Part& a, const Part& b) { return a.position.z > b.position.z; });
    // Parts at equal depth keep their collected order, so the outfit comes after the body and
    // covers it.
    for (const Part& p : parts) {
        engine::GameObject* go = GetEngine().CreateGameObject("Part", &GetTransform());
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->AnchorMin = rect->AnchorMax = {0.5f, 0};
        // With the default settings a part 1.5 m up lands at 1.5 * 80 + 6 = 126 units above the
        // bottom edge.
        rect->AnchoredPosition = {p.position.x * UnitsPerMetre, p.position.y * UnitsPerMetre + FeetHeight};
        // Flat parts (a halo, a brim) keep a visible edge.
        rect->SizeDelta = {std::max(p.size.x * UnitsPerMetre, 3.f), std::max(p.size.y * UnitsPerMetre, 4.f)};
        auto* image = go->AddComponent<engine::Image>();
        // The picture must not catch taps meant for the cell beneath it.
        image->RaycastTarget = false;
        image->SetColor(p.colour);
        auto shape = engine::Shape(p.shape);
        if (shape == engine::Shape::Sphere)
            image->SetSprite("Circle");
        else if (shape == engine::Shape::Capsule)
            image->SetSprite("Capsule");
        m_parts.push_back(go);
    }
}

ENGINE_REGISTER_TYPE(OutfitFigure, void, "OutfitFigure") {
    type.Field("Body", &OutfitFigure::Body);
    type.Field("Tinted", &OutfitFigure::Tinted);
    type.Field("UnitsPerMetre", &OutfitFigure::UnitsPerMetre);
    type.Field("FeetHeight", &OutfitFigure::FeetHeight);
}
