/*
 * Keeps one table of scene names and builder functions; the name list, the message text and the
 * lookup all read it, so a new row is enough to add a scene.
 */
#include "battle/ai/demonstration/demonstration_scenes.h"

#include "battle/ai/demonstration/gallery_scene.h"

namespace demonstration {

namespace {
struct SceneEntry {
  const char* name;
  void (*build)(engine::Scene&);
};
constexpr SceneEntry kScenes[] = {
    {"gallery", &BuildGallery},
};
}  // namespace

const std::vector<std::string>& SceneNames() {
  // Filled on the first call and kept, so the returned reference stays valid between calls.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const SceneEntry& entry : kScenes) list.emplace_back(entry.name);
    return list;
  }();
  return names;
}

std::string SceneList() {
  std::string list;
  for (const std::string& name : SceneNames()) list += (list.empty() ? "" : ", ") + name;
  return list;
}

bool BuildScene(engine::Scene& scene, const std::string& name) {
  for (const SceneEntry& entry : kScenes) {
    // Compares text exactly: "Gallery" does not match "gallery".
    if (name != entry.name) continue;
    entry.build(scene);
    return true;
  }
  return false;
}

}  // namespace demonstration
