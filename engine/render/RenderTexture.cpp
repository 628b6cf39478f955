/*
 * Registers every live render texture and collects the GL objects of destroyed ones, so that
 * freeing can wait for a current context.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<RenderTexture*>& Live() {
    static std::vector<RenderTexture*> textures = [] {
        std::vector<RenderTexture*> v;
        v.reserve(16);
        return v;
    }();
    return textures;
}
}  // namespace

// Sizes and sample counts below 1 become 1, so 0 x 0 makes a 1 x 1 texture; depthBits is kept as
// given.
RenderTexture::RenderTexture(int width, int height, int depthBits, int antiAliasing)
    : m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_depthBits(depthBits),
      m_antiAliasing(std::max(antiAliasing, 1)) {
    Live().push_back(this);
}

RenderTexture::~RenderTexture() {
    std::erase(Live(), this);
    // No GL call here: the context may not be current, and headless there is none.
    if (IsCreated()) Orphans().push_back(gl);
}

const std::vector<RenderTexture*>& RenderTexture::All() {
    return Live();
}

// Returned by mutable reference so the code that frees the objects can also empty the list.
std::vector<RenderTexture::GlObjects>& RenderTexture::Orphans() {
    static std::vector<GlObjects> orphans = [] {
        std::vector<GlObjects> v;
        v.reserve(16);
        return v;
    }();
    return orphans;
}

}  // namespace engine
