#pragma once
// Scene-wide lighting settings the renderer reads each frame: fog and ambient light. Game code sets
// the fog colour when a theme is applied; a scene load does not reset them.

#include "engine/math/Math.h"

namespace engine {

class RenderSettings {
  public:
    static bool FogEnabled() { return s_fogEnabled; }
    static void SetFogEnabled(bool enabled) { s_fogEnabled = enabled; }
    static const Color& FogColor() { return s_fogColor; }
    static void SetFogColor(const Color& c) { s_fogColor = c; }
    // Linear fog between these distances from the camera.
    static float FogStart() { return s_fogStart; }
    static float FogEnd() { return s_fogEnd; }
    static void SetFogRange(float start, float end) {
        s_fogStart = start;
        s_fogEnd = end;
    }
    static const Color& AmbientColor() { return s_ambientColor; }
    static void SetAmbientColor(const Color& c) { s_ambientColor = c; }
    static void Reset();

  private:
    static inline bool s_fogEnabled = false;
    static inline Color s_fogColor{0.5f, 0.5f, 0.5f, 1};
    static inline float s_fogStart = 0;
    static inline float s_fogEnd = 300;
    static inline Color s_ambientColor{0.21f, 0.23f, 0.26f, 1};
};

}  // namespace engine
