/*
 * Turns its object about y, adding each frame's degrees to the angle Start stored.
 */
#include "home/rotate_model.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"

void RotateModel::Start() { angle = transform().eulerAngles(); }

void RotateModel::Update() {
  angle.y += kDegreesPerSecond * engine().time().deltaTime();
  transform().SetEulerAngles(angle);
}
