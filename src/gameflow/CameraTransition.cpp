#include "gameflow/CameraTransition.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/BlendMaterial.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTargets.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace {
constexpr int kDepthBits = 16;
constexpr int kAntiAliasing = 2;
}  // namespace

CameraTransition::CameraTransition() = default;
CameraTransition::~CameraTransition() = default;

void CameraTransition::LateUpdate() {
    engine::Camera* second = SecondCamera.Get();
    // A destroyed camera reads as empty: let go of it for good.
    if (!second) SecondCamera.Reset();
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!material || !second) {
        Release();
        return;
    }
    if (m_boundSecond != second || m_boundCamera != camera) Release();
    if (!renderTexture)
        renderTexture = std::make_unique<engine::RenderTexture>(
            engine::Screen::Width(), engine::Screen::Height(), kDepthBits, kAntiAliasing);
    // Given every frame, as the material is a shared asset another effect may have filled meanwhile.
    material->SetTexture(engine::BlendMaterial::kSecondTex, renderTexture.get());
    engine::CameraTargets::SetTargetTexture(*second, renderTexture.get());
    m_boundSecond = second;
    if (camera) engine::CameraTargets::SetImageEffect(*camera, material);
    m_boundCamera = camera;
}

void CameraTransition::OnDisable() {
    Release();
}

void CameraTransition::OnDestroy() {
    Release();
    // The material outlives this component; it must not keep a texture that goes with it.
    if (material && renderTexture &&
        material->GetTexture(engine::BlendMaterial::kSecondTex) == renderTexture.get())
        material->SetTexture(engine::BlendMaterial::kSecondTex, nullptr);
}

void CameraTransition::Release() {
    if (engine::Camera* second = m_boundSecond.Get()) {
        // Only if this effect still owns the target: another may have taken the camera over.
        if (engine::CameraTargets::TargetTexture(*second) == renderTexture.get())
            engine::CameraTargets::SetTargetTexture(*second, nullptr);
    }
    m_boundSecond.Reset();
    if (engine::Camera* camera = m_boundCamera.Get()) engine::CameraTargets::SetImageEffect(*camera, nullptr);
    m_boundCamera.Reset();
}

ENGINE_REGISTER_TYPE(CameraTransition, void, "CameraTransition") {
    type.Field("material", &CameraTransition::material);
    type.Field("SecondCamera", &CameraTransition::SecondCamera);
}
