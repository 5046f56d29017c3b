#pragma once
// Where content sits in its box: text in its label, children in a layout group.
namespace engine::ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// 0 for left, 0.5 for centre, 1 for right: the share of the spare width that goes before the content.
constexpr float AnchorFactorX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0 for upper, 0.5 for middle, 1 for lower (y grows downwards on screen).
constexpr float AnchorFactorY(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine::ui
