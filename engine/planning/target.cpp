#include "engine/planning/target.h"

#include "engine/core/transform.h"

namespace engine::planning {

Target Target::AtPosition(Vector3 position) {
  Target t;
  t.position_ = position;
  return t;
}

Target Target::Following(GameObject& object) {
  Target t;
  t.following_ = true;
  t.object_ = object.ref();
  t.position_ = object.transform().position();
  return t;
}

bool Target::IsValid() const {
  if (!following_) return true;
  GameObject* object = object_.Get();
  return object && object->activeInHierarchy();
}

Vector3 Target::Position() const {
  if (following_)
    if (GameObject* object = object_.Get()) position_ = object->transform().position();
  return position_;
}

}  // namespace engine::planning
