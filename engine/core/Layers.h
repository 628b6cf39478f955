#pragma once
// Layer names (0..31). The built-in names can be extended by content ("Settings/Layers").

#include <string>
#include <string_view>

namespace engine::Layers {

// -1 when no layer has that name.
int NameToLayer(std::string_view name);
std::string LayerToName(int layer);
void SetName(int layer, std::string name);
inline unsigned Mask(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
inline constexpr unsigned Everything = 0xffffffffu;

}  // namespace engine::Layers
