#pragma once
#include <string_view>

#include "engine/core/DataAsset.h"

namespace engine {

class RenderTexture;

enum class BlendMode { Mix, Add, Multiply };

// The material a two-camera effect draws a camera's image through: a content data asset
// ({"type": "BlendMaterial", "Amount": 0.5, "Mode": "Mix"}) with one texture slot, "_SecondTex",
// filled at run time with the second camera's image. Mix fades from the camera's image (Amount 0) to
// the second image (Amount 1); Add adds Amount times the second image; Multiply darkens by the
// second image as far as Amount. Pass 0 blends the stored values, as a game rendering in gamma space
// wants; pass 1 decodes both images from sRGB, blends and encodes again, for linear colour space.
class BlendMaterial : public DataAsset {
  public:
    static constexpr std::string_view kSecondTex = "_SecondTex";

    float Amount = 0.5f;  // 0..1
    BlendMode Mode = BlendMode::Mix;

    // False for a slot the material does not have.
    bool SetTexture(std::string_view slot, RenderTexture* texture);
    RenderTexture* GetTexture(std::string_view slot) const;

    static int PassFor(bool linearColorSpace) { return linearColorSpace ? 1 : 0; }

  private:
    RenderTexture* m_secondTex = nullptr;
};

}  // namespace engine
