#pragma once
// A skeleton in the scene: its animation state, advanced in this component's frame update by the
// scaled frame time, and its figure drawn in the world (see figure_pose.h). While the object is
// inactive or the component disabled the skeleton neither advances nor notifies.
//
// Facing: the figure faces +x; a negative x scale on the object mirrors it.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/animation/animation_state.h"
#include "engine/animation/figure_pose.h"
#include "engine/animation/skeleton_data.h"
#include "engine/render/world_drawable.h"

namespace engine::animation {

class SkeletonAnimation : public render::WorldDrawable {
 public:
  SkeletonAnimation();

  // Takes a skeleton from the skeleton library (a missing name logs and changes nothing) or
  // made in code. The tracks are cleared and the skeleton's default skin is put on.
  bool SetSkeletonData(std::string_view skeletonName);
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  const SkeletonData* skeletonData() const { return data_.get(); }

  AnimationState& state() { return state_; }
  const AnimationState& state() const { return state_; }

  // The skeleton's own time scale, on top of the state's and each entry's.
  float timeScale = 1.0f;

  // A skin the skeleton does not have logs one error (once per name) and keeps the current one.
  bool SetSkin(std::string_view skinName);
  const SkeletonSkin* skin() const { return skin_; }

  // What the track plays now ("" when nothing).
  std::string CurrentAnimationName(int track = 0) const;

  // The figure as it would be drawn now, in the object's plane.
  std::vector<FigurePart> CurrentFigure() const;

  void AddDrawItems(const render::CameraView& view, const render::DrawItem& base, render::DrawList& list) override;

 protected:
  void Update() override;

 private:
  std::shared_ptr<const SkeletonData> data_;
  const SkeletonSkin* skin_ = nullptr;
  AnimationState state_;
  std::unordered_set<std::string> reportedMissingSkins_;
};

}  // namespace engine::animation
