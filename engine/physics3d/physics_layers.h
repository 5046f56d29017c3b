#pragma once
// Layer masks for the 3D physics: bit n stands for object layer n (0..31). Layers outside that
// range are in no mask and collide with nothing.
#include <cstdint>

namespace engine::physics3d {

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
constexpr uint32_t LayerBit(int layer) { return IsValidLayer(layer) ? (1u << layer) : 0u; }

}  // namespace engine::physics3d
