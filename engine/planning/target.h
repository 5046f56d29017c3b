#pragma once
// Where an action goes: a fixed point, taken when it was sensed, or an object followed wherever
// it is when asked.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine::planning {

class Target {
 public:
  static Target AtPosition(Vector3 position);
  static Target Following(GameObject& object);

  // A followed object that is gone (or inactive) is no target any more.
  bool IsValid() const;
  bool IsFollowing() const { return following_; }
  // Where it is now; a followed object that is gone leaves where it was last seen.
  Vector3 Position() const;

 private:
  Target() = default;
  bool following_ = false;
  Ref<GameObject> object_;
  mutable Vector3 position_;
};

}  // namespace engine::planning
