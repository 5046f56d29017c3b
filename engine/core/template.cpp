#include "engine/core/template.h"

#include "engine/log/log.h"
#include "engine/core/scene.h"

namespace engine {
namespace {
GameObject& Build(Scene& scene, const Template& tmpl, Transform* parent) {
  if (!tmpl.Valid()) {
    LogError("Instantiate: template '" + tmpl.name + "' has no builder; an empty object stands in");
    return scene.CreateObject(tmpl.name + "(Clone)", parent);
  }
  GameObject& root = tmpl.build(scene, parent);
  root.SetName(root.name() + "(Clone)");
  return root;
}
}  // namespace

GameObject& Instantiate(Scene& scene, const Template& tmpl, Transform* parent) {
  BuildScope scope(scene);
  return Build(scene, tmpl, parent);
}

GameObject& Instantiate(Scene& scene, const Template& tmpl, Vector3 position, Quaternion rotation, Transform* parent) {
  BuildScope scope(scene);
  GameObject& root = Build(scene, tmpl, parent);
  root.transform().SetPositionAndRotation(position, rotation);
  return root;
}

}  // namespace engine
