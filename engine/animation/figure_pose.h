#pragma once
// The flat figure that stands in for a drawn skeleton, posed for the animation it plays: head,
// body, limbs and weapon as a handful of coloured shapes. Cheap on purpose: a player should see
// at a glance whether a character idles (gentle bob), runs (legs and arms swing), attacks (wind
// up, swing, lunge), is hit (recoils and flashes), dies (falls back and greys out), wins (jumps
// with arms up), casts or is stunned.
#include <vector>

#include "engine/animation/skeleton_data.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine::animation {

enum class PartShape : uint8_t { Circle, Rounded, Rect };

// One shape in the figure's plane: x forward (the way the figure faces), y up, feet at the
// origin, in world units before the object's transform.
struct FigurePart {
  PartShape shape = PartShape::Rect;
  Vector2 center;
  Vector2 halfSize;
  float angleDeg = 0.0f;  // counter-clockwise
  Color color;
};

// The parts back to front, for `pose` at `phase` (0 to 1 through the animation).
std::vector<FigurePart> PoseFigure(const SkeletonFigure& figure, FigurePose pose, float phase);

// `v` turned counter-clockwise by `deg` degrees in the figure's plane, as a part's angleDeg turns it.
Vector2 RotateDegrees(Vector2 v, float deg);

}  // namespace engine::animation
