#pragma once
// Skeletons by name, read from data/animation/*.json (in file-name order) when first asked for.
// Names are global: a name already taken by an earlier file is logged and the later one skipped.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/animation/skeleton_data.h"
#include "engine/core/engine.h"

namespace engine::animation {

class SkeletonLibrary : public EngineSystem {
 public:
  explicit SkeletonLibrary(Engine& engine);
  // Reads the *.json files of another directory (tests).
  SkeletonLibrary(Engine& engine, const std::string& directory);

  // Null when there is no such skeleton (no log).
  std::shared_ptr<const SkeletonData> Find(std::string_view name) const;
  // Null when there is none; the first miss of each name logs one error.
  std::shared_ptr<const SkeletonData> Get(std::string_view name);

  // Reads one file; returns how many skeletons it added.
  int LoadFile(const std::string& path);
  void LoadDirectory(const std::string& directory);
  // Adds or replaces a skeleton made in code.
  void Add(SkeletonData data);

  std::vector<std::string> Names() const;  // sorted

 private:
  std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> byName_;
  std::unordered_set<std::string> reportedMissing_;
};

}  // namespace engine::animation
