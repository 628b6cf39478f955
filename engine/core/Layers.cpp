/*
 * Maps layer numbers 0 to 31 to names through one table, filled with the built-in names on first
 * use.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine::Layers {

namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int NameToLayer(std::string_view name) {
    // Unnamed layers are skipped, and if two layers share a name the lower number wins.
    for (int i = 0; i < 32; ++i)
        if (!Names()[i].empty() && Names()[i] == name) return i;
    return -1;
}

std::string LayerToName(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : std::string(); }

void SetName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Names()[layer] = std::move(name);
}

}  // namespace engine::Layers
