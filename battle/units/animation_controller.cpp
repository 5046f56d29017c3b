/*
 * Subscribes to one skeleton's event, complete and start signals and passes them on to the unit's
 * own listeners, while the play, skin, order and speed calls go the other way, to that skeleton.
 * Each of those calls first checks that a skeleton is set, so it logs and does nothing without
 * one. The subscription is made once, in Start, so mAnimation has to be set before then.
 */
#include "battle/units/animation_controller.h"

#include "engine/log/log.h"

bool AnimationController::HasSkeleton(const char* call) const {
  if (mAnimation) return true;
  engine::LogError(std::string("AnimationController.") + call + " on '" + name() + "': no skeleton is set");
  return false;
}

void AnimationController::Start() {
  if (!HasSkeleton("Start")) return;
  auto& state = mAnimation->state();
  eventToken_ = state.OnEvent.Subscribe(
      *this, [this](engine::animation::TrackEntry& entry, const engine::animation::SkeletonEvent& e) { EventHandle(entry, e); });
  completeToken_ = state.OnComplete.Subscribe(*this, [this](engine::animation::TrackEntry& entry) { EndAnimationHandle(entry); });
  startToken_ = state.OnStart.Subscribe(*this, [this](engine::animation::TrackEntry& entry) { StartAnimationHandle(entry); });
  // Remembers which skeleton issued the tokens, because mAnimation is public and may point to
  // another one by the time OnDestroy unsubscribes.
  subscribedTo_ = mAnimation;
}

void AnimationController::OnDestroy() {
  // The skeleton may outlive this facade; it must not call into a freed one.
  if (!subscribedTo_) return;
  auto& state = subscribedTo_->state();
  state.OnEvent.Unsubscribe(eventToken_);
  state.OnComplete.Unsubscribe(completeToken_);
  state.OnStart.Unsubscribe(startToken_);
  subscribedTo_.Reset();
}

void AnimationController::EventHandle(engine::animation::TrackEntry&, const engine::animation::SkeletonEvent& e) {
  // The name is compared when the event arrives, so SetTrackingEvent takes effect without a new
  // subscription.
  if (e.name == trackingEvent && !OnEventEnter.Empty()) OnEventEnter.Invoke();
}

void AnimationController::EndAnimationHandle(engine::animation::TrackEntry& entry) {
  if (!OnAnimationEnd.Empty()) OnAnimationEnd.Invoke(entry.animationName());
}

void AnimationController::StartAnimationHandle(engine::animation::TrackEntry& entry) {
  if (OnAnimationStart) OnAnimationStart(entry.animationName());
}

void AnimationController::PlayAnimation(const std::string& animationName, bool isLoop) {
  if (!HasSkeleton("PlayAnimation")) return;
  mAnimation->state().SetAnimation(0, animationName, isLoop);
}

void AnimationController::PlayAnimation(const std::string& animationName, bool isLoop, float speed) {
  if (!HasSkeleton("PlayAnimation")) return;
  // The speed belongs to this track entry alone, so the next animation does not inherit it, unlike
  // the skeleton-wide scale that SetSpeed writes.
  if (auto entry = mAnimation->state().SetAnimation(0, animationName, isLoop)) entry->timeScale = speed;
}

void AnimationController::SetSkin(const std::string& skinName) {
  if (!HasSkeleton("SetSkin")) return;
  mAnimation->SetSkin(skinName);
}

void AnimationController::SetOrder(const std::string& layerName, int order) {
  if (!HasSkeleton("SetOrder")) return;
  mAnimation->sortingLayerName = layerName;
  mAnimation->sortingOrder = order;
}

void AnimationController::SetSpeed(float speed, const std::string& animationCheck) {
  if (!HasSkeleton("SetSpeed") || !mAnimation->skeletonData()) return;
  // Scaling by the length makes `speed` mean plays per second: a 0.8 s animation at speed 2 gets
  // scale 1.6 and lasts 0.5 s.
  if (const auto* animation = mAnimation->skeletonData()->FindAnimation(animationCheck))
    mAnimation->timeScale = animation->duration * speed;
}
