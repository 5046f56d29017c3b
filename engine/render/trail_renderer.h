#pragma once
// A trail behind a moving object: the object's path over the last `time` seconds (scaled time),
// wide and in `startColor` at the object, narrowing and fading to `endWidth` and `endColor` at
// its oldest point, where points expire.
// The home game draws no trail; this stays for the finger trail of the pin-pulling mini-game,
// which is being built.
#include <deque>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/world_drawable.h"

namespace engine::render {

class TrailRenderer : public WorldDrawable {
 public:
  float time = 0.5f;  // seconds a point lives
  float startWidth = 0.2f;
  float endWidth = 0.0f;
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0.0f);
  float minVertexDistance = 0.1f;  // world units between recorded points
  bool emitting = true;

  void Clear() { points_.clear(); }
  int pointCount() const { return static_cast<int>(points_.size()); }

  void AddDrawItems(const CameraView& view, const DrawItem& base, DrawList& list) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Point {
    Vector3 position;
    double born;
  };
  void Expire(double now);
  std::deque<Point> points_;  // oldest first
};

}  // namespace engine::render
