/*
 * Looks up an image's sprite by name in the UI system and works out its rectangle, both the part a
 * straight fill covers and the sprite's native size.
 */
#include "engine/ui/Image.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

static const bool s_imageEnums = [] {
    RegisterEnumNames(typeid(ImageType), {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}});
    RegisterEnumNames(
        typeid(FillMethod),
        {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}});
    return true;
}();

ENGINE_REGISTER_TYPE(Image, Graphic, "Image") {
    type.Field("Sprite", &Image::Sprite);
    type.Field("Type", &Image::Type);
    type.Field("FillMethod", &Image::FillMethod);
    type.Field("FillOrigin", &Image::FillOrigin);
    type.Field("FillAmount", &Image::FillAmount);
    type.Field("FillClockwise", &Image::FillClockwise);
    type.Field("PreserveAspect", &Image::PreserveAspect);
}

const engine::Sprite* Image::GetSprite() const {
    auto* ui = GetEngine().GetSystem<UISystem>();
    return ui ? ui->Sprites().Find(Sprite) : nullptr;
}

Rect Image::DrawnScreenRect() const {
    RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->ScreenRect() : Rect{};
    // Radial fills pass this test but match neither branch below, so they return the whole
    // rectangle.
    if (Type != ImageType::Filled) return r;
    float amount = Mathf::Clamp01(FillAmount);
    if (FillMethod == engine::FillMethod::Horizontal) {
        float w = r.width * amount;
        // Filling from the right keeps the right edge fixed: at width 200 and amount 0.25, w is 50
        // and x moves by 150.
        if (FillOrigin == 1) r.x += r.width - w;
        r.width = w;
    } else if (FillMethod == engine::FillMethod::Vertical) {
        float h = r.height * amount;
        if (FillOrigin == 1) r.y += r.height - h;
        r.height = h;
    }
    return r;
}

void Image::SetNativeSize() {
    const engine::Sprite* s = GetSprite();
    RectTransform* rt = GetRectTransform();
    if (!s || !rt) return;
    // Bringing the anchors together first keeps a stretch between them from adding to the size set
    // next.
    rt->AnchorMax = rt->AnchorMin;
    rt->SizeDelta = s->Size;
}

}  // namespace engine
