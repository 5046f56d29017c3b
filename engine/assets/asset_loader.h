#pragma once
// The asset loader: assets by address and label (asynchronous), built-in resources by path and
// by folder (synchronous), made from data files or from builders registered in code. Reached as
// engine.Get<AssetLoader>(); loads progress in the early update of each frame. Main thread only.
//
// Catalogue: <data root>/catalog.json, then every <data root>/catalog/*.json in file-name order,
// merged in that order (so each game ships its own file). Each file is a JSON object:
//
//   {
//     "assets": [
//       {"address": "GameConfig", "file": "config/game_config.json", "type": "GameConfig"},
//       {"address": "PinGameManager", "builder": "PinGameManager", "frames": 20},
//       {"address": "Zembrio/Level 1", "file": "zembrio/level1.json", "labels": ["ZembrioLevels"]},
//       {"address": "PinLevel1", "builder": "PinLevel", "file": "pin/level1.json"}
//     ],
//     "resources": [
//       {"path": "Levels/Level 0", "file": "three_tiles/level0.json"},
//       {"path": "Prefabs/Triangle", "builder": "OneLineTriangle"}
//     ]
//   }
//
// "address" / "path": the key, unique across all files (a later duplicate is reported and
//   skipped). A resource's folder is the part of its path before a '/'.
// "file": relative to the data root (absolute paths and ".." are refused). Decoded by the decoder
//   registered for the requested type, unless a "builder" is also given: the builder then gets
//   the file's text (levels that are data but load as object templates).
// "builder": a builder registered in code by that name; it decides the result's type.
// "type" (files without builder): the registered decoder type name the file holds. Optional; it
//   makes a load as another type fail. A file without it is decoded as whatever type is asked
//   for, so in a resource folder that holds several types every file entry needs one.
// "labels" (assets): labels for loads by label. "frames" (assets, 1..600, default 1): the frames a
//   load takes, so that a progress bar is seen to fill.
// A bad file or entry is logged with the file and entry and skipped; the game goes on.
//
// Loads: LoadAsync<T>(address) completes at the earliest in the next frame (see asset_handle.h),
// after the entry's frames; a failure (unknown address, unreadable file, decoder or builder that
// fails, wrong type) completes with status Failed and logs "Asset '<address>' failed to load:
// <why>". A loaded asset stays loaded for the run: the same address and type give the same
// shared result. Failures are not kept, so a later load tries again.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/asset_catalogue.h"
#include "engine/assets/asset_handle.h"
#include "engine/core/engine.h"

namespace engine {

struct Template;

class AssetLoader : public EngineSystem {
 public:
  // Read the catalogue of engine.config().dataRoot.
  explicit AssetLoader(Engine& engine);
  ~AssetLoader() override;

  // `decode(text, path)` turns a data file's text into a T; it may throw or return null to refuse
  // the file (its message goes into the error). `typeName` is what catalogue "type" fields name.
  template <typename T>
  void RegisterDecoder(std::string typeName,
                       std::function<std::shared_ptr<T>(const std::string& text, const std::string& path)> decode) {
    AddDecoder(typeid(T), std::move(typeName),
               [decode = std::move(decode)](const std::string& text, const std::string& path) -> std::shared_ptr<void> {
                 return decode(text, path);
               });
  }
  // A builder for entries with "builder": name. It may throw or return null to fail the load.
  template <typename T>
  void RegisterBuilder(std::string name, std::function<std::shared_ptr<T>()> build) {
    AddBuilder(std::move(name), typeid(T),
               [build = std::move(build)](const std::string&, const std::string&) -> std::shared_ptr<void> {
                 return build();
               });
  }
  // A builder that reads the entry's "file" (text and path; both empty without a file).
  template <typename T>
  void RegisterBuilder(std::string name,
                       std::function<std::shared_ptr<T>(const std::string& text, const std::string& path)> build) {
    AddBuilder(std::move(name), typeid(T),
               [build = std::move(build)](const std::string& text, const std::string& path) -> std::shared_ptr<void> {
                 return build(text, path);
               });
  }
  // An object template builder: the loaded Template is a copy of `tmpl`.
  void RegisterTemplate(std::string name, const Template& tmpl);
  // Every registered template, sorted by the name it is registered under (for the check of their
  // links, tests/app/required_links_test.cpp).
  std::vector<Template> RegisteredTemplates() const;

  template <typename T>
  AssetHandle<T> LoadAsync(const std::string& address) {
    return AssetHandle<T>(StartAssetLoad(address, typeid(T)));
  }
  // Every asset with the label, in catalogue order, paced by the slowest. Fails when the label
  // has no asset or any of them fails.
  template <typename T>
  AssetHandle<std::vector<std::shared_ptr<T>>> LoadAssetsAsync(const std::string& label) {
    return AssetHandle<std::vector<std::shared_ptr<T>>>(
        StartLabelLoad(label, typeid(T), [](std::vector<std::shared_ptr<void>>&& items) -> std::shared_ptr<void> {
          auto out = std::make_shared<std::vector<std::shared_ptr<T>>>();
          out->reserve(items.size());
          for (auto& item : items) out->push_back(std::static_pointer_cast<T>(std::move(item)));
          return out;
        }));
  }
  // The addresses carrying the label, in catalogue order; an unknown label gives an empty list.
  AssetHandle<std::vector<std::string>> LoadResourceLocations(const std::string& label);

  // A built-in resource, at once; null with "Resource '<path>' failed to load: <why>" logged when
  // it is missing or fails. Kept for the run like assets.
  template <typename T>
  std::shared_ptr<T> LoadResource(const std::string& path) {
    return std::static_pointer_cast<T>(LoadResourceErased(path, typeid(T)));
  }
  // Every resource of type T under the folder (subfolders included), in catalogue order. Entries
  // of another type (their builder's type, or a "type" other than T's decoder name) are passed
  // over; the others that fail are logged and left out.
  template <typename T>
  std::vector<std::shared_ptr<T>> LoadAllResources(const std::string& folder) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& item : LoadAllResourcesErased(folder, typeid(T))) out.push_back(std::static_pointer_cast<T>(item));
    return out;
  }

  const AssetCatalogue& catalogue() const { return catalogue_; }

  void OnEarlyUpdate() override;

 private:
  using ErasedMaker = std::function<std::shared_ptr<void>(const std::string& text, const std::string& path)>;
  using Packer = std::function<std::shared_ptr<void>(std::vector<std::shared_ptr<void>>&&)>;
  using Key = std::pair<std::string, std::type_index>;
  struct Decoder {
    std::string typeName;
    ErasedMaker decode;
  };
  struct Builder {
    std::type_index type;
    std::string typeName;  // for messages
    ErasedMaker build;
  };
  enum class LoadKind { Asset, Label, Locations };
  struct PendingLoad {
    std::shared_ptr<detail::AssetOperation> op;
    LoadKind kind;
    std::string key;  // address or label
    const std::type_info* type;
    int64_t startFrame;
    int frames;
    Packer pack;
  };
  struct Outcome {
    std::shared_ptr<void> value;
    std::string error;  // why it failed; empty on success
  };

  void AddDecoder(const std::type_info& type, std::string typeName, ErasedMaker decode);
  void AddBuilder(std::string name, const std::type_info& type, ErasedMaker build);
  std::shared_ptr<detail::AssetOperation> StartAssetLoad(const std::string& address, const std::type_info& type);
  std::shared_ptr<detail::AssetOperation> StartLabelLoad(const std::string& label, const std::type_info& type,
                                                         Packer pack);
  std::shared_ptr<detail::AssetOperation> Start(LoadKind kind, std::string key, const std::type_info* type, int frames,
                                                Packer pack);
  std::shared_ptr<void> LoadResourceErased(const std::string& path, const std::type_info& type);
  std::vector<std::shared_ptr<void>> LoadAllResourcesErased(const std::string& folder, const std::type_info& type);

  void RunLateCallbacks();
  void Finish(PendingLoad& load);
  Outcome ResolveAsset(const std::string& address, const std::type_info& type);
  Outcome ResolveEntry(const CatalogueEntry& entry, const std::type_info& type);
  bool HoldsType(const CatalogueEntry& entry, const std::type_info& type) const;
  std::string TypeName(const std::type_info& type) const;
  int64_t Frame() const;

  Engine& engine_;
  AssetCatalogue catalogue_;
  std::shared_ptr<detail::AssetLoaderShared> shared_;
  std::unordered_map<std::type_index, Decoder> decoders_;
  std::unordered_map<std::string, std::type_index> decoderTypes_;  // type name -> type
  std::unordered_map<std::string, Builder> builders_;
  std::map<Key, std::shared_ptr<void>> loadedAssets_;
  std::map<Key, std::shared_ptr<void>> loadedResources_;
  std::vector<std::shared_ptr<PendingLoad>> pending_;
};

}  // namespace engine
