/*
 * Loads assets over a number of frames and resources immediately, both through ResolveEntry, which
 * runs a builder or a decoder. Starting an asset load only records a PendingLoad; OnEarlyUpdate
 * counts its frames and then calls Finish, where reading and decoding happen in one go. Finish
 * sets the state of the shared operation and runs its callbacks. Callbacks added after that wait
 * in the lateSubscribed list for a later early update. Successful values are cached by key and
 * type, with separate caches for assets and resources.
 */
#include "engine/assets/asset_loader.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/core/data_files.h"
#include "engine/log/log.h"
#include "engine/core/template.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

constexpr std::uintmax_t kMaximumFileBytes = 64u * 1024u * 1024u;

// The file behind a catalogue entry; the error names it.
DataFileText ReadEntryFile(const std::filesystem::path& path) {
  std::error_code ec;
  // Checked separately so that a missing file gets its own message; the error_code overload
  // reports failure as false instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) return {{}, "file '" + path.string() + "' does not exist"};
  DataFileText file = ReadDataFile(path.string(), kMaximumFileBytes);
  if (!file.error.empty()) file.error = "file '" + path.string() + "' " + file.error;
  return file;
}

// Runs a decoder or builder, turning a throw or a null result into an error.
std::shared_ptr<void> RunMaker(const std::function<std::shared_ptr<void>(const std::string&, const std::string&)>& make,
                               const std::string& text, const std::string& path, const std::string& what,
                               std::string& error) {
  // On return `error` is empty exactly when the value is non-null, provided it came in empty, and
  // callers test only `error`. An exception let through would leave Finish before it marks the
  // operation done.
  try {
    auto value = make(text, path);
    if (!value) error = what + " gave nothing";
    return value;
  } catch (const std::exception& e) {
    error = what + " failed: " + e.what();
  } catch (...) {
    error = what + " failed";
  }
  return nullptr;
}

}  // namespace

// Operations hold `shared_` weakly, so a handle can outlive the loader: Subscribe then fails to
// lock it and does not touch the time pointer.
AssetLoader::AssetLoader(Engine& engine) : engine_(engine), shared_(std::make_shared<detail::AssetLoaderShared>()) {
  shared_->time = &engine_.time();
  catalogue_.LoadFromDataRoot(engine_.config().dataRoot);
}

AssetLoader::~AssetLoader() = default;

void AssetLoader::AddDecoder(const std::type_info& type, std::string typeName, ErasedMaker decode) {
  auto named = decoderTypes_.find(typeName);
  // Registering the same type again under its own name passes this test; only a name held by a
  // different type is refused.
  if (named != decoderTypes_.end() && named->second != std::type_index(type)) {
    LogError("AssetLoader: decoder type name '" + typeName + "' is already taken by another type; the decoder for " +
             FullTypeName(type) + " is not registered");
    return;
  }
  auto old = decoders_.find(type);
  // Frees the type's previous name. A type moved from "Image" to "Picture" leaves "Image" open to
  // another type, and the two maps stay one to one.
  if (old != decoders_.end()) decoderTypes_.erase(old->second.typeName);
  decoderTypes_.insert_or_assign(typeName, std::type_index(type));
  decoders_.insert_or_assign(std::type_index(type), Decoder{std::move(typeName), std::move(decode)});
}

// A name used again replaces the earlier builder, though values already cached stay as they are.
// The type's name is looked up now and stored, so a decoder registered later does not change the
// text used in messages.
void AssetLoader::AddBuilder(std::string name, const std::type_info& type, ErasedMaker build) {
  builders_.insert_or_assign(std::move(name), Builder{std::type_index(type), TypeName(type), std::move(build)});
}

void AssetLoader::RegisterTemplate(std::string name, const Template& tmpl) {
  // The lambda owns a copy of the template, so the caller's object may go away; a build makes a
  // new copy from it.
  RegisterBuilder<Template>(std::move(name), [tmpl] { return std::make_shared<Template>(tmpl); });
}

std::vector<Template> AssetLoader::RegisteredTemplates() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_)
    if (builder.type == std::type_index(typeid(Template))) names.push_back(name);
  std::sort(names.begin(), names.end());
  std::vector<Template> templates;
  // The cast from the erased pointer holds because only builders registered for Template were
  // collected above. A builder that gives null is left out of the result.
  for (const std::string& name : names)
    if (auto made = std::static_pointer_cast<Template>(builders_.at(name).build("", ""))) templates.push_back(*made);
  return templates;
}

int64_t AssetLoader::Frame() const { return engine_.time().frameCount(); }

// The decoder's registered name is preferred, so messages use the same names as the "type" key in
// catalogue files.
std::string AssetLoader::TypeName(const std::type_info& type) const {
  auto it = decoders_.find(std::type_index(type));
  return it != decoders_.end() ? it->second.typeName : SimpleTypeName(type);
}

std::shared_ptr<detail::AssetOperation> AssetLoader::Start(LoadKind kind, std::string key, const std::type_info* type,
                                                           int frames, Packer pack) {
  // Nothing is looked up or read here, so even an unknown address gets a valid handle, and the
  // failure arrives through Finish. At least one frame is enforced so that a load cannot complete
  // in the frame that started it.
  auto op = std::make_shared<detail::AssetOperation>();
  op->loader = shared_;
  pending_.push_back(std::make_shared<PendingLoad>(
      PendingLoad{op, kind, std::move(key), type, Frame(), std::max(frames, 1), std::move(pack)}));
  return op;
}

std::shared_ptr<detail::AssetOperation> AssetLoader::StartAssetLoad(const std::string& address,
                                                                    const std::type_info& type) {
  const CatalogueEntry* entry = catalogue_.FindAddress(address);
  // What is loaded already comes back on the next frame, without pacing again.
  const bool loaded = loadedAssets_.count(Key{address, std::type_index(type)}) > 0;
  // An unknown address also takes one frame, then fails. The cache key includes the type, so an
  // address already loaded as one type is paced in full when asked for as another.
  return Start(LoadKind::Asset, address, &type, entry && !loaded ? entry->frames : 1, {});
}

std::shared_ptr<detail::AssetOperation> AssetLoader::StartLabelLoad(const std::string& label,
                                                                    const std::type_info& type, Packer pack) {
  // The slowest asset not yet loaded sets the pace, not the sum: 3, 10 and 5 frames take 10, or 5
  // once the middle one is cached.
  int frames = 1;
  for (const CatalogueEntry* entry : catalogue_.AssetsWithLabel(label))
    if (!loadedAssets_.count(Key{entry->key, std::type_index(type)})) frames = std::max(frames, entry->frames);
  return Start(LoadKind::Label, label, &type, frames, std::move(pack));
}

AssetHandle<std::vector<std::string>> AssetLoader::LoadResourceLocations(const std::string& label) {
  // The null type is allowed because Finish does not read it for this kind. A label nobody carries
  // succeeds with an empty list, whereas StartLabelLoad on the same label fails.
  return AssetHandle<std::vector<std::string>>(Start(LoadKind::Locations, label, nullptr, 1, {}));
}

void AssetLoader::OnEarlyUpdate() {
  // Runs before the loads, so a callback added to a finished handle by one of the completions
  // below waits for the next pass.
  RunLateCallbacks();
  const int64_t now = Frame();
  // By index: a completion callback may start further loads, which wait for a later frame.
  for (size_t i = 0; i < pending_.size(); ++i) {
    // A copy of the pointer, not a reference: a completion callback may append to pending_ and
    // reallocate it while this load is still in use.
    std::shared_ptr<PendingLoad> load = pending_[i];
    const int64_t elapsed = now - load->startFrame;
    if (elapsed <= 0) continue;
    // A 4-frame load started in frame 10 shows 0.25, 0.5 and 0.75 in frames 11 to 13 and finishes
    // in frame 14. Skipped frames do no harm, since the count comes from the frame numbers.
    if (elapsed >= load->frames) {
      Finish(*load);
    } else {
      load->op->percentComplete = static_cast<float>(elapsed) / static_cast<float>(load->frames);
    }
  }
  // Finished loads are removed after the loop, because erasing inside it would shift the indexes
  // it walks by.
  std::erase_if(pending_, [](const std::shared_ptr<PendingLoad>& load) { return load->op->done; });
}

namespace {
// Runs and removes the subscriptions armed before `frame`; each callback runs once.
void RunDueCallbacks(const std::shared_ptr<detail::AssetOperation>& op, int64_t frame) {
  // Due callbacks are moved out before any of them runs. A callback may subscribe or unsubscribe
  // on this same operation, which would invalidate an iterator over the live list.
  std::vector<detail::AssetOperation::Subscription> due;
  auto& subs = op->subscriptions;
  for (auto it = subs.begin(); it != subs.end();) {
    // Late callbacks pass the current frame: one armed in frame 7 fails 7 < 7 and runs in frame 8.
    // Finish passes the frame plus one, so 7 < 8 lets it run at once.
    if (it->armedFrame < frame) {
      due.push_back(std::move(*it));
      it = subs.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& sub : due) {
    // Caught per callback, so an exception from one does not keep the later subscribers from being
    // told.
    try {
      sub.fn(op);
    } catch (const std::exception& e) {
      LogError(std::string("Exception in an asset load's completion callback: ") + e.what());
    }
  }
}
}  // namespace

void AssetLoader::RunLateCallbacks() {
  if (shared_->lateSubscribed.empty()) return;
  // The list is taken over first because callbacks run below may add to shared_->lateSubscribed.
  // An operation subscribed to twice is in the list twice; its second turn finds nothing due, and
  // the search below keeps it from being queued again twice.
  auto ops = std::move(shared_->lateSubscribed);
  shared_->lateSubscribed.clear();
  const int64_t now = Frame();
  for (const auto& op : ops) {
    RunDueCallbacks(op, now);
    // Added in this frame (or by a callback just now): they run next frame.
    if (!op->subscriptions.empty() &&
        std::find(shared_->lateSubscribed.begin(), shared_->lateSubscribed.end(), op) == shared_->lateSubscribed.end())
      shared_->lateSubscribed.push_back(op);
  }
}

// Expects a load that is not done yet. Whatever the outcome, the operation ends up done at
// progress 1, with either a result or an error text.
void AssetLoader::Finish(PendingLoad& load) {
  detail::AssetOperation& op = *load.op;
  std::string error;
  switch (load.kind) {
    case LoadKind::Asset: {
      Outcome outcome = ResolveAsset(load.key, *load.type);
      if (outcome.error.empty()) {
        op.result = std::move(outcome.value);
      } else {
        error = "Asset '" + load.key + "' failed to load: " + outcome.error;
      }
      break;
    }
    case LoadKind::Label: {
      auto entries = catalogue_.AssetsWithLabel(load.key);
      if (entries.empty()) {
        error = "Assets with label '" + load.key + "' failed to load: no catalogue entry has this label";
        break;
      }
      std::vector<std::shared_ptr<void>> items;
      // All or nothing: the first failure ends the loop and no partial list is handed out. Assets
      // resolved before it stay cached, so another attempt does not make them again.
      for (const CatalogueEntry* entry : entries) {
        Outcome outcome = ResolveAsset(entry->key, *load.type);
        if (!outcome.error.empty()) {
          error = "Assets with label '" + load.key + "' failed to load: asset '" + entry->key + "': " + outcome.error;
          break;
        }
        items.push_back(std::move(outcome.value));
      }
      // `pack` came with the request and knows the real element type, which is erased here.
      if (error.empty()) op.result = load.pack(std::move(items));
      break;
    }
    case LoadKind::Locations: {
      auto addresses = std::make_shared<std::vector<std::string>>();
      for (const CatalogueEntry* entry : catalogue_.AssetsWithLabel(load.key)) addresses->push_back(entry->key);
      op.result = std::move(addresses);
      break;
    }
  }
  op.percentComplete = 1.0f;
  // State is complete before the callbacks run, since they read it through the handle. With `done`
  // set, a Subscribe made inside a callback is also queued as a late one instead of being left in
  // the list unnoticed.
  op.done = true;
  if (error.empty()) {
    op.status = AsyncOperationStatus::Succeeded;
  } else {
    op.result.reset();
    op.status = AsyncOperationStatus::Failed;
    op.error = error;
    LogError(error);
  }
  // Everything subscribed so far runs now, also what was subscribed earlier in this frame.
  RunDueCallbacks(load.op, Frame() + 1);
}

AssetLoader::Outcome AssetLoader::ResolveAsset(const std::string& address, const std::type_info& type) {
  const Key key{address, std::type_index(type)};
  // A hit returns the same object as before, so loads of one address and type share it.
  if (auto it = loadedAssets_.find(key); it != loadedAssets_.end()) return {it->second, {}};
  const CatalogueEntry* entry = catalogue_.FindAddress(address);
  if (!entry) return {nullptr, "no catalogue entry has this address"};
  Outcome outcome = ResolveEntry(*entry, type);
  // Failures are not cached: a later load tries again and can succeed, for instance after the
  // missing builder has been registered.
  if (outcome.error.empty()) loadedAssets_.emplace(key, outcome.value);
  return outcome;
}

// Does no caching and no logging; callers do both. A builder takes precedence over a decoder when
// the entry names one.
AssetLoader::Outcome AssetLoader::ResolveEntry(const CatalogueEntry& entry, const std::type_info& type) {
  const std::filesystem::path filePath =
      entry.file.empty() ? std::filesystem::path() : std::filesystem::path(engine_.config().dataRoot) / entry.file;
  if (!entry.builder.empty()) {
    auto it = builders_.find(entry.builder);
    if (it == builders_.end()) return {nullptr, "no builder named '" + entry.builder + "' is registered"};
    // Checked before anything is read or built. The value travels as shared_ptr<void> and is later
    // cast to the requested type without a check, so a mismatch must stop here.
    if (it->second.type != std::type_index(type))
      return {nullptr, "builder '" + entry.builder + "' makes a " + it->second.typeName + ", not the " + TypeName(type) +
                           " asked for"};
    DataFileText file;
    // A builder without a file still runs, with empty text and an empty path.
    if (!entry.file.empty()) {
      file = ReadEntryFile(filePath);
      if (!file.error.empty()) return {nullptr, file.error};
    }
    std::string error;
    auto value = RunMaker(it->second.build, file.text, filePath.string(), "builder '" + entry.builder + "'", error);
    return {std::move(value), std::move(error)};
  }

  // The requested type picks the decoder; the entry's "type" is only compared with it. An entry
  // marked "Sound" but asked for as "Image" fails with "it holds a Sound, not the Image asked
  // for".
  auto decoder = decoders_.find(std::type_index(type));
  if (decoder == decoders_.end()) return {nullptr, "no decoder is registered for " + TypeName(type)};
  if (!entry.type.empty() && decoder->second.typeName != entry.type)
    return {nullptr, "it holds a " + entry.type + ", not the " + decoder->second.typeName + " asked for"};
  // The entry has a file at this point, because the catalogue refuses entries with neither a file
  // nor a builder.
  DataFileText file = ReadEntryFile(filePath);
  if (!file.error.empty()) return {nullptr, file.error};
  std::string error;
  auto value = RunMaker(decoder->second.decode, file.text, filePath.string(),
                        "the " + decoder->second.typeName + " decoder on '" + entry.file + "'", error);
  return {std::move(value), std::move(error)};
}

// Works within the call and returns null on failure. As failures are not cached, repeated calls
// for a broken path log again.
std::shared_ptr<void> AssetLoader::LoadResourceErased(const std::string& path, const std::type_info& type) {
  const Key key{path, std::type_index(type)};
  if (auto it = loadedResources_.find(key); it != loadedResources_.end()) return it->second;
  const CatalogueEntry* entry = catalogue_.FindResource(path);
  if (!entry) {
    LogError("Resource '" + path + "' failed to load: no catalogue resource has this path");
    return nullptr;
  }
  Outcome outcome = ResolveEntry(*entry, type);
  if (!outcome.error.empty()) {
    LogError("Resource '" + path + "' failed to load: " + outcome.error);
    return nullptr;
  }
  loadedResources_.emplace(key, outcome.value);
  return outcome.value;
}

// A filter for folder loads, so entries known to be of another type are passed over without an
// error.
bool AssetLoader::HoldsType(const CatalogueEntry& entry, const std::type_info& type) const {
  if (!entry.builder.empty()) {
    auto it = builders_.find(entry.builder);
    return it == builders_.end() || it->second.type == std::type_index(type);  // an unknown builder is reported
  }
  // An entry without a type could hold anything, so it is tried, and a decoding failure is then
  // logged.
  if (entry.type.empty()) return true;
  auto decoder = decoders_.find(std::type_index(type));
  return decoder != decoders_.end() && decoder->second.typeName == entry.type;
}

std::vector<std::shared_ptr<void>> AssetLoader::LoadAllResourcesErased(const std::string& folder,
                                                                       const std::type_info& type) {
  std::vector<std::shared_ptr<void>> out;
  for (const CatalogueEntry* entry : catalogue_.ResourcesIn(folder)) {
    if (!HoldsType(*entry, type)) continue;
    // A failed resource was logged by the call and is left out, so the list can be shorter than
    // the folder and holds no nulls.
    if (auto value = LoadResourceErased(entry->key, type)) out.push_back(std::move(value));
  }
  return out;
}

}  // namespace engine
