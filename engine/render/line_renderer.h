#pragma once
// A polyline through points, in world space or local to the object, with a width and colour that
// run from start to end along its length; closed when `loop` is set.
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/world_drawable.h"

namespace engine::render {

class LineRenderer : public WorldDrawable {
 public:
  bool useWorldSpace = true;
  float startWidth = 0.1f;  // world units
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool loop = false;

  int positionCount() const { return static_cast<int>(points_.size()); }
  // Grows or shrinks the list; new points are at the origin.
  void SetPositionCount(int count);
  void SetPosition(int index, Vector3 position);  // an index out of range is logged and ignored
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> positions) { points_ = std::move(positions); }
  const std::vector<Vector3>& positions() const { return points_; }
  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColor(Color color) { startColor = endColor = color; }

  Vector3 SortPoint() const override;
  void AddDrawItems(const CameraView& view, const DrawItem& base, DrawList& list) override;

 private:
  std::vector<Vector3> points_;
};

// Builds a polyline item from world points with a width (world units) and colour at each; points
// behind a perspective camera are dropped. Returns false when fewer than two points remain.
bool BuildWorldPolyline(const CameraView& view, const std::vector<Vector3>& points, const std::vector<float>& widths,
                        const std::vector<Color>& colors, bool loop, DrawItem& item);

}  // namespace engine::render
