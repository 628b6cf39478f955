/*
 * Enrols canvases with the UI system while they are enabled and works out their scale. ScaleFactor
 * reads the screen size on each call and hands it to the CanvasScaler beside the canvas, so no
 * scale is cached here.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UISystem.h"

namespace engine {

static const bool s_canvasEnums = [] {
    RegisterEnumNames(typeid(CanvasRenderMode), {{"Overlay", 0}, {"Camera", 1}});
    RegisterEnumNames(typeid(CanvasScaleMode), {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
    return true;
}();

ENGINE_REGISTER_TYPE(Canvas, void, "Canvas") {
    type.Field("RenderMode", &Canvas::RenderMode);
    type.Field("SortOrder", &Canvas::SortOrder);
    type.Field("WorldCamera", &Canvas::WorldCamera);
}

ENGINE_REGISTER_TYPE(CanvasScaler, void, "CanvasScaler") {
    type.Field("ScaleMode", &CanvasScaler::ScaleMode);
    type.Field("ConstantScaleFactor", &CanvasScaler::ConstantScaleFactor);
    type.Field("ReferenceResolution", &CanvasScaler::ReferenceResolution, FieldRange::Size());
    type.Field("MatchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight);
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (!scaler) return 1;
    return scaler->ComputeScaleFactor(float(Screen::Width()), float(Screen::Height()));
}

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (t->GetGameObject().GetComponent<Canvas>()) return false;
    return true;
}

// A canvas set to Camera stops counting as a camera canvas while its camera is unset, inactive or
// disabled.
bool Canvas::IsCameraCanvas() const {
    return RenderMode == CanvasRenderMode::Camera && WorldCamera && WorldCamera->IsActiveAndEnabled();
}

// Nested canvases are added too, as no root test is made here.
void Canvas::OnEnable() {
    if (auto* ui = GetEngine().GetSystem<UISystem>()) ui->AddCanvas(this);
}

void Canvas::OnDisable() {
    if (auto* ui = GetEngine().GetSystem<UISystem>()) ui->RemoveCanvas(this);
}

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    // A reference side of zero or less would break the ratios below, so it falls back to the
    // constant factor, and to 1 if that is not positive either.
    if (ScaleMode == CanvasScaleMode::ConstantPixelSize || ReferenceResolution.x <= 0 ||
        ReferenceResolution.y <= 0)
        return ConstantScaleFactor > 0 ? ConstantScaleFactor : 1;
    float logWidth = std::log2(screenWidth / ReferenceResolution.x);
    float logHeight = std::log2(screenHeight / ReferenceResolution.y);
    float match = Mathf::Clamp01(MatchWidthOrHeight);
    // Blending the logarithms makes doubling and halving cancel out. With reference 1080x1920,
    // screen 2160x1920 and match 0.5, the logs are 1 and 0, giving 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
