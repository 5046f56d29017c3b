#pragma once
// How OneLine's board looks on the game's canvas: the level files' world units in canvas pixels,
// the dots' sizes, and the colours that tell a drawn path from one still to draw.
#include <array>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace OneLine {

inline constexpr float kPixelsPerUnit = 110.0f;
inline constexpr float kDotSize = 0.7f * kPixelsPerUnit;
// A press picks a dot within this distance of its centre, scaled as the dot is.
inline constexpr float kPickRadius = 0.45f * kPixelsPerUnit;
inline constexpr float kDotScale = 0.8f;     // every dot but the stroke's end
inline constexpr float kEndDotScale = 1.1f;  // the stroke's end dot
inline constexpr float kPathWidth = 0.16f * kPixelsPerUnit;
inline constexpr float kStrokeWidth = 0.22f * kPixelsPerUnit;
inline constexpr float kArrowSize = 0.42f * kPixelsPerUnit;

inline engine::Vector2 OnBoard(float x, float y) { return {x * kPixelsPerUnit, y * kPixelsPerUnit}; }

inline const engine::Color kBoardColour = engine::Color::FromBytes(0x1E, 0x27, 0x40);
inline const engine::Color kPathColour = engine::Color::FromBytes(0x6F, 0x7E, 0xA6);  // still to draw
inline const engine::Color kStrokeColour = engine::Color::FromBytes(0xFF, 0xB6, 0x27);  // drawn
inline const engine::Color kDotColour = engine::Color::FromBytes(0xFF, 0xFF, 0xFF);

// The colours a player tells apart by colour alone: a path drawn, one to draw, and the board.
inline std::array<engine::Color, 2> PathColours() { return {kPathColour, kStrokeColour}; }

}  // namespace OneLine
