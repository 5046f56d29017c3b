#pragma once
// The asset catalogue: what each address and each built-in resource path is made from. Read once
// from the data root: catalog.json first, then every catalog/*.json in file-name order, merged,
// so each game ships its own file. The format is described in asset_loader.h.
//
// A bad file never stops the game: a file that is not JSON is skipped whole; a bad entry (wrong
// shape, unsafe file path, address or path already defined) is logged with the file and entry and
// skipped; the other entries stay.
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct CatalogueEntry {
  std::string key;       // the address, or the resource path
  std::string file;      // data file relative to the data root; may be empty
  std::string builder;   // name of a builder registered in code; may be empty
  std::string type;      // type name of a registered decoder; may be empty
  std::vector<std::string> labels;
  int frames = 1;        // frames a load takes (assets only)
  std::string origin;    // the catalogue file it came from, for messages
};

class AssetCatalogue {
 public:
  static constexpr int kMaximumFrames = 600;

  // Reads the catalogue files of `dataRoot`; a missing catalog.json is logged as a warning.
  void LoadFromDataRoot(const std::string& dataRoot);
  // Merges one catalogue file's text; `origin` names it in messages.
  void AddFile(const std::string& origin, const std::string& text);

  const CatalogueEntry* FindAddress(const std::string& address) const;
  const CatalogueEntry* FindResource(const std::string& path) const;
  // Assets carrying the label, in catalogue order.
  std::vector<const CatalogueEntry*> AssetsWithLabel(const std::string& label) const;
  // Resources under the folder (any depth), in catalogue order; "" is every resource.
  std::vector<const CatalogueEntry*> ResourcesIn(const std::string& folder) const;

  size_t AssetCount() const { return assets_.size(); }
  size_t ResourceCount() const { return resources_.size(); }

 private:
  std::vector<CatalogueEntry> assets_;
  std::vector<CatalogueEntry> resources_;
  std::unordered_map<std::string, size_t> assetIndex_;
  std::unordered_map<std::string, size_t> resourceIndex_;
};

}  // namespace engine
