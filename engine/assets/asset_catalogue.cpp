/*
 * Turns catalogue JSON into two entry lists, assets and resources, with a hash index beside each
 * that maps a key to a position in its list. File text goes through AddFile, which checks the top
 * level, then ReadSection, which runs ReadEntry on the items and drops those it refuses. The first
 * definition of a key wins, so the order of files decides conflicts. Lookups return pointers into
 * the lists, and a later AddFile can invalidate them by growing a vector.
 */
#include "engine/assets/asset_catalogue.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/data_files.h"
#include "engine/json/json_reader.h"
#include "engine/log/log.h"

namespace engine {
namespace {

using Json = JsonValue;

constexpr std::uintmax_t kMaxCatalogueFileBytes = 64u << 20;

enum class Section { Assets, Resources };

struct SectionShape {
  const char* name;     // the section's key in the file
  const char* keyName;  // the key naming an entry
  const char* noun;     // for messages
  std::vector<std::string> allowedKeys;
};

// The shapes are function statics, so the returned reference stays valid after the call. "labels"
// and "frames" are allowed for assets only: a resource entry with either is refused as having an
// unknown key.
const SectionShape& ShapeOf(Section section) {
  static const SectionShape assets{"assets", "address", "address", {"address", "file", "builder", "type", "labels", "frames"}};
  static const SectionShape resources{"resources", "path", "path", {"path", "file", "builder", "type"}};
  return section == Section::Assets ? assets : resources;
}

// A file path must stay inside the data root.
bool IsSafeRelativePath(const std::string& file) {
  std::filesystem::path path(file);
  // Both tests matter on Windows, where a path such as "C:x" or "\x" has a root yet does not count
  // as absolute.
  if (path.has_root_path() || path.is_absolute()) return false;
  // Whole path components are compared, not text: "a..b/c.json" passes, while "a/../b.json" is
  // refused even though it would resolve inside the root.
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

// The key must be present in the entry; callers test contains() first. On failure `why` holds the
// message and the result is empty.
std::optional<std::string> ReadNonEmptyString(const Json& entry, const char* key, std::string& why) {
  const Json& value = entry.at(key);
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
    why = std::string("\"") + key + "\" must be a non-empty string";
    return std::nullopt;
  }
  return value.get<std::string>();
}

// nullopt with `why` set when the entry is malformed.
std::optional<CatalogueEntry> ReadEntry(const Json& entry, const SectionShape& shape, std::string& why) {
  if (!entry.is_object()) {
    why = "not a JSON object";
    return std::nullopt;
  }
  // Runs before any value is read, so a misspelt optional key such as "label" drops the entry with
  // a message instead of being silently ignored.
  for (const auto& [key, value] : entry.items()) {
    if (std::find(shape.allowedKeys.begin(), shape.allowedKeys.end(), key) == shape.allowedKeys.end()) {
      why = "unknown key \"" + key + "\"";
      return std::nullopt;
    }
  }
  CatalogueEntry out;
  if (!entry.contains(shape.keyName)) {
    why = std::string("no \"") + shape.keyName + "\"";
    return std::nullopt;
  }
  auto key = ReadNonEmptyString(entry, shape.keyName, why);
  if (!key) return std::nullopt;
  out.key = *key;

  if (entry.contains("file")) {
    auto file = ReadNonEmptyString(entry, "file", why);
    if (!file) return std::nullopt;
    if (!IsSafeRelativePath(*file)) {
      why = "\"file\" '" + *file + "' must be relative to the data root and stay inside it";
      return std::nullopt;
    }
    out.file = *file;
  }
  if (entry.contains("builder")) {
    auto builder = ReadNonEmptyString(entry, "builder", why);
    if (!builder) return std::nullopt;
    out.builder = *builder;
  }
  // Having both is allowed: the builder then receives the file's text. With neither there is
  // nothing to make the asset from.
  if (out.file.empty() && out.builder.empty()) {
    why = "needs a \"file\" or a \"builder\"";
    return std::nullopt;
  }
  if (entry.contains("type")) {
    if (!out.builder.empty()) {
      why = "\"type\" is for decoded files; a builder makes its own type";
      return std::nullopt;
    }
    auto type = ReadNonEmptyString(entry, "type", why);
    if (!type) return std::nullopt;
    out.type = *type;
  }
  if (entry.contains("labels")) {
    const Json& labels = entry.at("labels");
    if (!labels.is_array()) {
      why = "\"labels\" must be an array of strings";
      return std::nullopt;
    }
    for (const Json& label : labels) {
      if (!label.is_string() || label.get_ref<const std::string&>().empty()) {
        why = "\"labels\" must be an array of non-empty strings";
        return std::nullopt;
      }
      out.labels.push_back(label.get<std::string>());
    }
  }
  if (entry.contains("frames")) {
    const Json& frames = entry.at("frames");
    // The type test comes first because reading a string or an array as a number would throw. The
    // range is checked on the 64-bit value, so a huge number is refused before the cast to int
    // could cut it down.
    if (!frames.is_number_integer() || frames.get<int64_t>() < 1 ||
        frames.get<int64_t>() > AssetCatalogue::kMaximumFrames) {
      why = "\"frames\" must be an integer from 1 to " + std::to_string(AssetCatalogue::kMaximumFrames);
      return std::nullopt;
    }
    out.frames = static_cast<int>(frames.get<int64_t>());
  }
  return out;
}

// Also called for entries that ReadEntry refused, so it assumes nothing about their shape. The
// fourth asset with address "ui/icon" gives "assets[3] 'ui/icon'"; without a string key the name
// is just "assets[3]".
std::string EntryName(const SectionShape& shape, size_t index, const Json& entry) {
  std::string name = std::string(shape.name) + "[" + std::to_string(index) + "]";
  if (entry.is_object() && entry.contains(shape.keyName) && entry.at(shape.keyName).is_string())
    name += " '" + entry.at(shape.keyName).get<std::string>() + "'";
  return name;
}

void ReportFile(const std::string& origin, const std::string& what) {
  LogError("Asset catalogue '" + origin + "': " + what);
}

// `entries` and `index` must be the pair belonging to `section`. Assets and resources have
// separate indexes, so an address and a resource path may be spelled the same without clashing.
void ReadSection(const std::string& origin, const Json& list, Section section, std::vector<CatalogueEntry>& entries,
                 std::unordered_map<std::string, size_t>& index) {
  const SectionShape& shape = ShapeOf(section);
  if (!list.is_array()) {
    ReportFile(origin, std::string("\"") + shape.name + "\" must be an array of entries; section skipped");
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& item = list[i];
    std::string why;
    auto entry = ReadEntry(item, shape, why);
    if (!entry) {
      ReportFile(origin, EntryName(shape, i, item) + ": " + why + "; entry skipped");
      continue;
    }
    // Covers a repeat within this file as well as one from an earlier file; the stored position
    // leads to the first entry and its origin for the message.
    auto existing = index.find(entry->key);
    if (existing != index.end()) {
      ReportFile(origin, EntryName(shape, i, item) + ": duplicate " + shape.noun + ", first defined in '" +
                             entries[existing->second].origin + "'; entry skipped");
      continue;
    }
    entry->origin = origin;
    // Must precede the push_back: entries.size() is the position the new entry is about to take (2
    // when two are stored), and the move below empties entry->key. Positions are stored rather
    // than pointers because they survive the vector's growth.
    index.emplace(entry->key, entries.size());
    entries.push_back(std::move(*entry));
  }
}

}  // namespace

void AssetCatalogue::LoadFromDataRoot(const std::string& dataRoot) {
  namespace fs = std::filesystem;
  const fs::path root(dataRoot);
  std::vector<fs::path> files;
  std::error_code ec;
  // The error_code overload makes a missing or unreachable file read as false instead of throwing.
  if (fs::is_regular_file(root / "catalog.json", ec)) {
    files.push_back(root / "catalog.json");
  } else {
    LogWarning("Asset catalogue '" + (root / "catalog.json").string() + "' is missing");
  }
  // Added after catalog.json, so on a duplicate key the main file's entry is the one kept. A
  // missing catalog folder is not reported.
  for (const std::string& part : ListJsonFiles((root / "catalog").string(), "Asset catalogue", MissingFolder::Ignore))
    files.emplace_back(part);

  for (const auto& file : files) {
    DataFileText text = ReadDataFile(file.string(), kMaxCatalogueFileBytes);
    if (!text.error.empty()) {
      ReportFile(file.string(), "could not be read; file skipped");
      continue;
    }
    AddFile(file.string(), text.text);
  }
}

// Can be called repeatedly; entries are appended to what is already loaded. Text that does not
// parse, or whose top level is not an object, leaves the catalogue unchanged.
void AssetCatalogue::AddFile(const std::string& origin, const std::string& text) {
  std::string why;
  std::optional<Json> parsed = ParseJson(text, &why);
  if (!parsed) {
    ReportFile(origin, "not JSON (" + why + "); file skipped");
    return;
  }
  const Json& doc = *parsed;
  if (!doc.is_object()) {
    ReportFile(origin, "must be a JSON object with \"assets\" and \"resources\" arrays; file skipped");
    return;
  }
  // An unknown section is only reported; the known ones are still read below, and either may be
  // absent.
  for (const auto& [key, value] : doc.items())
    if (key != "assets" && key != "resources") ReportFile(origin, "unknown section \"" + key + "\" ignored");
  if (doc.contains("assets")) ReadSection(origin, doc.at("assets"), Section::Assets, assets_, assetIndex_);
  if (doc.contains("resources"))
    ReadSection(origin, doc.at("resources"), Section::Resources, resources_, resourceIndex_);
}

const CatalogueEntry* AssetCatalogue::FindAddress(const std::string& address) const {
  auto it = assetIndex_.find(address);
  return it == assetIndex_.end() ? nullptr : &assets_[it->second];
}

const CatalogueEntry* AssetCatalogue::FindResource(const std::string& path) const {
  auto it = resourceIndex_.find(path);
  return it == resourceIndex_.end() ? nullptr : &resources_[it->second];
}

std::vector<const CatalogueEntry*> AssetCatalogue::AssetsWithLabel(const std::string& label) const {
  std::vector<const CatalogueEntry*> out;
  for (const auto& entry : assets_)
    if (std::find(entry.labels.begin(), entry.labels.end(), label) != entry.labels.end()) out.push_back(&entry);
  return out;
}

std::vector<const CatalogueEntry*> AssetCatalogue::ResourcesIn(const std::string& folder) const {
  std::string prefix = folder;
  while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
  // The trailing slash keeps the match on folder boundaries: "ui" and "ui//" both become "ui/",
  // which matches "ui/icon" but not "uikit/icon". An empty folder, or one made of slashes only,
  // leaves an empty prefix that matches every key.
  if (!prefix.empty()) prefix += '/';
  std::vector<const CatalogueEntry*> out;
  for (const auto& entry : resources_)
    if (entry.key.compare(0, prefix.size(), prefix) == 0) out.push_back(&entry);
  return out;
}

}  // namespace engine
