/*
 * Turns the text of the foundation's data files into shared asset objects and registers these
 * decoders with the asset loader. Each decoder hands data_json::Decode a lambda that fills a fresh
 * asset from the top-level object. The lambdas report problems and carry on, and Decode logs them
 * all and throws if there was an error, so a partly filled asset never reaches the caller. Unknown
 * keys only cause warnings.
 */
#include "foundation/data/foundation_assets.h"

#include <set>

#include "engine/assets/asset_loader.h"
#include "foundation/data/data_json_reading.h"
#include "foundation/data/game_config_reader.h"
#include "foundation/data/number_text.h"

using data_json::JsonValue;
using data_json::Need;
using data_json::ObjectReader;
using data_json::Report;

namespace {

// Returns a Character even when `value` is not an object or a field is bad; the errors left in
// `report` are what make the surrounding Decode reject the asset.
Character ReadCharacter(const JsonValue& value, const std::string& path, Report& report) {
  Character c;
  ObjectReader r(value, path, report);
  r.WarnUnknownKeys({"id", "attributes"});
  r.Int("id", c.id);
  r.AttributeSet("attributes", c.attributes);
  return c;
}

std::vector<PvpBuild> ReadBuilds(const ObjectReader& root) {
  std::vector<PvpBuild> builds;
  // Collects the ids seen so far, to detect duplicates across entries.
  std::set<int32_t> ids;
  for (const auto& [element, where] : data_json::ArrayOf(root, "entries")) {
    ObjectReader r(*element, where, root.report());
    PvpBuild build;
    r.WarnUnknownKeys({"id", "attributePercentageBuild"});
    r.Int("id", build.id);
    r.AttributeSet("attributePercentageBuild", build.attributePercentageBuild);
    // Runs over what AttributeSet stored. A weight of 0 is accepted, a negative one is reported at
    // the entry's path, once per offending item.
    for (const auto& item : build.attributePercentageBuild.data)
      if (item.value < 0.0f) root.report().Error(where, "a build weight must not be negative");
    // insert().second is false when the id was already in the set, so with ids 1, 2, 1 the error
    // lands on "entries[2]".
    if (!ids.insert(build.id).second) root.report().Error(where, "id " + FormatInt(build.id) + " is listed twice");
    builds.push_back(std::move(build));
  }
  return builds;
}

}  // namespace

std::shared_ptr<CharacterAsset> DecodeCharacterAsset(const std::string& text, const std::string& path) {
  return data_json::Decode<CharacterAsset>(text, path, "Character asset", [](const ObjectReader& r, CharacterAsset& out) {
    r.WarnUnknownKeys({"id", "fullName", "icon", "characterObj", "characterObjUI", "objBullets", "datas"});
    r.Int("id", out.id);
    r.String("fullName", out.fullName);
    // These fields may be left out and then keep the defaults of CharacterAsset, but a present
    // value of the wrong type still fails the decode.
    r.String("icon", out.icon, Need::Optional);
    r.String("characterObj", out.characterObj, Need::Optional);
    r.String("characterObjUI", out.characterObjUI, Need::Optional);
    r.StringList("objBullets", out.objBullets, Need::Optional);
    // Without "datas" the loop has nothing to visit and the asset gets no characters from it,
    // which is not an error.
    for (const auto& [element, where] : data_json::ArrayOf(r, "datas", Need::Optional))
      out.Data().push_back(ReadCharacter(*element, where, r.report()));
  });
}

std::shared_ptr<Inventory> DecodeInventory(const std::string& text, const std::string& path) {
  return data_json::Decode<Inventory>(text, path, "Item catalogue", [](const ObjectReader& r, Inventory& out) {
    r.WarnUnknownKeys({"items"});
    for (const auto& [element, where] : data_json::ArrayOf(r, "items")) {
      ObjectReader entry(*element, where, r.report());
      InventoryItem item{GameItem(ItemKey::Gold, 0), ""};
      entry.WarnUnknownKeys({"item", "icon"});
      entry.Item("item", item.item);
      entry.String("icon", item.icon);
      // This lookup must come before AddInventoryItem, or every entry would find itself and be
      // called a duplicate.
      if (out.GetInventoryItem(item.item.key))
        r.report().Error(where, ItemKeyName(item.item.key) + " is listed twice");
      out.AddInventoryItem(item);
    }
    // Checks completeness from the enum's side: each kind from 0 to kItemKeyCount - 1 needs an
    // entry. Adding an item kind therefore means adding it to the catalogue as well, or decoding
    // throws.
    for (int k = 0; k < kItemKeyCount; ++k)
      if (!out.GetInventoryItem(static_cast<ItemKey>(k)))
        r.report().Error("items", ItemKeyName(static_cast<ItemKey>(k)) + " has no entry (its icon is shown)");
  });
}

std::shared_ptr<GearCatalogue> DecodeGearCatalogue(const std::string& text, const std::string& path) {
  return data_json::Decode<GearCatalogue>(text, path, "Gear catalogue", [](const ObjectReader& r, GearCatalogue& out) {
    r.WarnUnknownKeys({"entries"});
    // Serves two checks: duplicate slots while reading, and missing slots after the loop.
    std::set<int32_t> ids;
    for (const auto& [element, where] : data_json::ArrayOf(r, "entries")) {
      ObjectReader entry(*element, where, r.report());
      entry.WarnUnknownKeys({"id", "fullName", "icons"});
      int32_t id = 0;
      std::string fullName;
      std::vector<Item> icons;
      entry.Int("id", id);
      entry.String("fullName", fullName);
      for (const auto& [iconValue, iconWhere] : data_json::ArrayOf(entry, "icons")) {
        ObjectReader icon(*iconValue, iconWhere, r.report());
        Item item;
        icon.WarnUnknownKeys({"icon", "name"});
        icon.String("icon", item.icon);
        icon.String("name", item.name);
        // Added even when its fields failed to read, so later icons keep their position. The
        // position is the meaning here: icon 0 is the empty slot and icon n belongs to tier n.
        // With six tiers at least seven icons are needed; extra ones are accepted.
        icons.push_back(std::move(item));
      }
      // Entry 0 is the empty slot; the tiers 1 to 6 follow.
      if (icons.size() < static_cast<size_t>(kGearTierCount) + 1)
        r.report().Error(where + ".icons", "needs the empty slot and one entry for each of the " +
                                               FormatInt(kGearTierCount) + " tiers");
      if (!ids.insert(id).second) r.report().Error(where, "slot " + FormatInt(id) + " is listed twice");
      // A duplicate or incomplete entry is stored as well, which does no harm because the error
      // already reported makes Decode throw.
      out.entries.emplace_back(id, std::move(fullName), std::move(icons));
    }
    // Must run after all entries are read, since they may come in any order. Each slot from 0 to
    // kGearSlotCount - 1 without an entry gets its own error.
    for (int slot = 0; slot < kGearSlotCount; ++slot)
      if (!ids.count(slot)) r.report().Error("entries", "no entry for slot " + FormatInt(slot));
  });
}

std::shared_ptr<PvpBuildList> DecodePvpBuildList(const std::string& text, const std::string& path) {
  return data_json::Decode<PvpBuildList>(text, path, "Opponent builds", [](const ObjectReader& r, PvpBuildList& out) {
    r.WarnUnknownKeys({"entries"});
    out.entries = ReadBuilds(r);
  });
}

// Only stores the references as strings; nothing they name is loaded here.
std::shared_ptr<GameDataManagerSources> DecodeGameDataManagerSources(const std::string& text, const std::string& path) {
  return data_json::Decode<GameDataManagerSources>(
      text, path, "GameDataManager data", [](const ObjectReader& r, GameDataManagerSources& out) {
        r.WarnUnknownKeys({"characterSORef", "inventory", "gearSO", "pvPSOs", "pvESOs", "assetLabelReference"});
        for (const auto& [element, where] : data_json::ArrayOf(r, "characterSORef")) {
          ObjectReader ref(*element, where, r.report());
          CharacterAssetRef entry;
          ref.WarnUnknownKeys({"id", "assetReference"});
          ref.Int("id", entry.id);
          ref.String("assetReference", entry.assetReference);
          out.characterAssetRef.push_back(std::move(entry));
        }
        r.String("inventory", out.inventory);
        // The JSON keys differ from the field names from here on, and their spelling must stay
        // exact, since a changed key would be reported as missing.
        r.String("gearSO", out.gearAsset);
        r.String("pvPSOs", out.pvpBuilds);
        r.String("pvESOs", out.pveBuilds);
        r.String("assetLabelReference", out.assetLabelReference, Need::Optional);
      });
}

// The strings are the type names used in the data and need not match the C++ types: "CharacterSO"
// yields a CharacterAsset, "PvPSOList" a PvpBuildList. Renaming one here means renaming it in the
// catalogue.
void RegisterFoundationDecoders(engine::AssetLoader& loader) {
  loader.RegisterDecoder<GameConfig>("GameConfig", DecodeGameConfig);
  loader.RegisterDecoder<CharacterAsset>("CharacterSO", DecodeCharacterAsset);
  loader.RegisterDecoder<Inventory>("Inventory", DecodeInventory);
  loader.RegisterDecoder<GearCatalogue>("GearCatalogue", DecodeGearCatalogue);
  loader.RegisterDecoder<PvpBuildList>("PvPSOList", DecodePvpBuildList);
  loader.RegisterDecoder<GameDataManagerSources>("GameDataManagerData", DecodeGameDataManagerSources);
}
