/*
 * Binds a tween to its target: the address passed in becomes the key, and a ref tells whether the
 * target lives.
 */
#include "engine/tween/tween_target.h"

#include "engine/core/game_object.h"

namespace engine {

TweenTarget::TweenTarget(GameObject& object) : key_(&object), object_(object.ref()) {}

TweenTarget::TweenTarget(Component& component) : key_(&component), component_(component.ref()) {}

TweenTarget::TweenTarget(Transform& transform) : key_(&transform), object_(transform.gameObject().ref()) {}

}  // namespace engine
