#pragma once
// One animation set or queued on a track of an AnimationState.
//
// Notifications, all delivered during the state's update (a skeleton that does not update tells
// nothing): Start when the entry first updates as the track's current one; Event for each timed
// event it passes; Complete each time it reaches the end (every loop for a looping entry, once for
// one that does not loop: that one then holds its last pose and stays current); End once it has
// been replaced, cleared, or followed by a queued entry. An entry replaced before it ever
// started gets neither Start nor End.
//
// Events fire once per pass over their time. Setting the track time is a jump: nothing fires for
// the part jumped over, and after a jump back nothing fires again until the entry passes the
// furthest point it had reached, so restoring a play position never repeats an event.
#include <memory>
#include <string>

#include "engine/animation/skeleton_data.h"
#include "engine/events/event.h"

namespace engine::animation {

class TrackEntry {
 public:
  // Name of the empty animation that SetEmptyAnimation plays.
  static constexpr const char* kEmptyName = "<empty>";

  const std::string& animationName() const { return name_; }
  const SkeletonAnimationData* animation() const { return animation_; }  // null: the empty animation
  int trackIndex() const { return track_; }

  bool loop = false;
  float timeScale = 1.0f;

  // Seconds this entry has played (scaled by the time scales), past the end for a finished one.
  float trackTime() const { return trackTime_; }
  void SetTrackTime(float seconds);
  // The position inside the animation: wraps for a looping entry, stops at the end otherwise.
  float animationTime() const;
  float duration() const;
  bool IsComplete() const { return trackTime_ >= duration(); }
  bool started() const { return started_; }
  // For a queued entry: the previous entry's track time at which this one takes over. For the
  // current entry: seconds left before it begins to play.
  float delay() const { return delay_; }
  float mixDuration() const { return mixDuration_; }
  const std::shared_ptr<TrackEntry>& next() const { return next_; }

  Event<TrackEntry&> OnStart;
  Event<TrackEntry&> OnComplete;
  Event<TrackEntry&> OnEnd;
  Event<TrackEntry&, const SkeletonEvent&> OnEvent;

 private:
  friend class AnimationState;

  std::string name_;
  const SkeletonAnimationData* animation_ = nullptr;
  int track_ = 0;
  float trackTime_ = 0.0f;
  float reached_ = -1.0f;  // furthest track time events have been fired up to (-1: none yet)
  float delay_ = 0.0f;
  float mixDuration_ = 0.0f;
  bool started_ = false;
  std::shared_ptr<TrackEntry> next_;
  std::shared_ptr<const SkeletonData> keepAlive_;  // the data `animation_` points into
};

}  // namespace engine::animation
