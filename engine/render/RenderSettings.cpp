/*
 * Restores the defaults, which repeat the header's initial values; change both together.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

void RenderSettings::Reset() {
    s_fogEnabled = false;
    s_fogColor = {0.5f, 0.5f, 0.5f, 1};
    s_fogStart = 0;
    s_fogEnd = 300;
    s_ambientColor = {0.21f, 0.23f, 0.26f, 1};
}

}  // namespace engine
