#pragma once
// What a tween belongs to. A bound tween dies with its target: once the target's handles read
// empty (it was destroyed), the tween stops without running any more callbacks. The target is
// also the key for TweenManager::KillTweensOf: a tween made on a transform is found by that
// transform, not by its object.
#include "engine/core/ref.h"

namespace engine {

class Component;
class GameObject;
class Transform;

class TweenTarget {
 public:
  TweenTarget() = default;  // bound to nothing: lives until it completes or is killed
  TweenTarget(GameObject& object);
  TweenTarget(Component& component);
  TweenTarget(Transform& transform);  // lives as long as the transform's object

  bool IsAlive() const { return !key_ || object_.Get() != nullptr || component_.Get() != nullptr; }
  const void* key() const { return key_; }

 private:
  const void* key_ = nullptr;
  Ref<GameObject> object_;
  Ref<Component> component_;
};

}  // namespace engine
