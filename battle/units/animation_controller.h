#pragma once
// The game's thin facade over one skeleton: plays named animations on track 0, changes skin and
// drawing order, and turns the skeleton's notifications into three events: the firing event (the
// skeleton event named `trackingEvent`), and the start and completion of an animation, with its
// name. Used by the battle units and by the home screen's hero and training dummy.
#include <functional>
#include <string>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"

class AnimationController : public engine::Component {
 public:
  engine::Ref<engine::animation::SkeletonAnimation> mAnimation;
  std::string trackingEvent;
  float currentSpeed = 1.0f;  // nothing reads it
  // The skeleton draws as one group; its layer and order are the skeleton's own.

  engine::Event<> OnEventEnter;
  std::function<void(const std::string&)> OnAnimationStart;
  engine::Event<const std::string&> OnAnimationEnd;

  // Replaces whatever plays on track 0.
  void PlayAnimation(const std::string& animationName, bool isLoop);
  // The same, and the new entry plays at `speed`.
  void PlayAnimation(const std::string& animationName, bool isLoop, float speed);
  void SetSkin(const std::string& skinName);
  void SetOrder(const std::string& layerName, int order);
  void SetTrackingEvent(const std::string& eventName) { trackingEvent = eventName; }
  // The skeleton's time scale becomes the named animation's length times `speed`, when the
  // skeleton has that animation.
  void SetSpeed(float speed, const std::string& animationCheck);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void EventHandle(engine::animation::TrackEntry& entry, const engine::animation::SkeletonEvent& e);
  void EndAnimationHandle(engine::animation::TrackEntry& entry);
  void StartAnimationHandle(engine::animation::TrackEntry& entry);
  bool HasSkeleton(const char* call) const;

  engine::Ref<engine::animation::SkeletonAnimation> subscribedTo_;
  engine::EventToken eventToken_ = 0, completeToken_ = 0, startToken_ = 0;
};
