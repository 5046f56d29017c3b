/*
 * Keeps parsed skeletons in a map from name to shared, immutable data. Construction loads a whole
 * directory, so Find and Get read only memory. File loading keeps the first definition of a name,
 * while Add overwrites it; code that already holds the old pointer keeps the old data alive.
 */
#include "engine/animation/skeleton_library.h"

#include <algorithm>
#include <filesystem>

#include "engine/animation/skeleton_data_reader.h"
#include "engine/core/data_files.h"
#include "engine/log/log.h"

namespace engine::animation {

SkeletonLibrary::SkeletonLibrary(Engine& engine) : SkeletonLibrary(engine, engine.config().dataRoot + "/animation") {}

SkeletonLibrary::SkeletonLibrary(Engine&, const std::string& directory) { LoadDirectory(directory); }

void SkeletonLibrary::LoadDirectory(const std::string& directory) {
  for (const std::string& f : ListJsonFiles(directory, "Skeletons")) LoadFile(f);
}

int SkeletonLibrary::LoadFile(const std::string& path) {
  int added = 0;
  for (SkeletonData& data : ReadSkeletonFile(path)) {
    // Skeletons added earlier in this loop are in the map already, so a name repeated inside one
    // file is caught too.
    if (byName_.count(data.name)) {
      LogError("Skeletons: " + path + ": skeleton '" + data.name + "' is already defined by an earlier file; skipped");
      continue;
    }
    // Copied out first, because moving `data` into the shared object would leave data.name
    // unusable as the key.
    std::string name = data.name;
    byName_.emplace(std::move(name), std::make_shared<const SkeletonData>(std::move(data)));
    ++added;
  }
  return added;
}

void SkeletonLibrary::Add(SkeletonData data) {
  std::string name = data.name;
  byName_[std::move(name)] = std::make_shared<const SkeletonData>(std::move(data));
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::Get(std::string_view name) {
  std::shared_ptr<const SkeletonData> found = Find(name);
  // insert() reports true only for a name not yet in the set, so repeated lookups of it stay
  // quiet.
  if (!found && reportedMissing_.insert(std::string(name)).second)
    LogError("Skeletons: no skeleton named '" + std::string(name) + "'");
  return found;
}

std::vector<std::string> SkeletonLibrary::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, data] : byName_) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine::animation
