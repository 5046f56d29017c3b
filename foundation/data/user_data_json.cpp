/*
 * Turns the player record into JSON text and back. UserDataToJson writes the members in a fixed
 * order and repeats some fields at the end of their object under a property name. UserDataFromJson
 * parses the text into a Document and lets a RecordReader walk it in text order into a new
 * UserData: leaf values go through the Parse overloads, objects and lists through their own Read
 * methods. A value that cannot be used costs a problem text with its path, not the whole record;
 * the fallback record, when given, can supply the replacement. Unknown keys are passed over in
 * silence.
 */
#include "foundation/data/user_data_json.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "engine/json/json_writer.h"
#include "foundation/data/number_text.h"
#include "foundation/data/user_data_json_document.h"

namespace {

using engine::JsonWriter;
using user_data_json::Describe;
using user_data_json::Document;
using user_data_json::ValueKind;
using JsonValue = user_data_json::Value;

// ---------------------------------------------------------------------------------------------
// Writing (the key literals are the stored record's and frozen; see the header)

void WriteOptionalString(JsonWriter& w, const std::optional<std::string>& text) {
  if (text)
    w.String(*text);
  else
    w.Null();
}

// The kind is stored as its enum number, so renumbering IAttribute would change the meaning of
// existing saves. The key spelling here must match the one ReadAttributeFields looks for.
void WriteAttributeItem(JsonWriter& w, const IAttributeItem& item) {
  w.BeginObject();
  w.Key("atributeID").Int(static_cast<int32_t>(item.attributeID));
  w.Key("value").Float(item.value);
  w.EndObject();
}

void WriteAttribute(JsonWriter& w, const Attribute& set) {
  w.BeginObject().Key("data").BeginArray();
  for (const auto& item : set.data) WriteAttributeItem(w, item);
  w.EndArray().EndObject();
}

void WriteInventory(JsonWriter& w, const UserInventory& wallet) {
  w.BeginObject().Key("items").BeginArray();
  for (const auto& item : wallet.items) {
    w.BeginObject();
    // Stored as a number too, so the values of ItemKey are part of the save format.
    w.Key("key").Int(static_cast<int32_t>(item.key));
    w.Key("amount").Int(item.amount);
    w.EndObject();
  }
  w.EndArray().EndObject();
}

void WriteGear(JsonWriter& w, const Gear& gear) {
  w.BeginObject();
  w.Key("id").Int(gear.id);
  w.Key("level").Int(gear.level);
  w.Key("tier").Int(gear.tier);
  w.Key("itemAttribute");
  WriteAttribute(w, gear.itemAttribute);
  w.EndObject();
}

// The hero is not const because CombatPowerWith may build the current set first. That build throws
// std::logic_error when no set is cached and SetConfig was not called, so link the configuration
// before saving.
void WriteCharacter(JsonWriter& w, UserCharacterData& hero, const Attribute& attributeFactor) {
  w.BeginObject();
  w.Key("id").Int(hero.id);
  w.Key("level").Int(hero.level);
  w.Key("exp").Int(hero.exp);
  w.Key("gears").BeginArray();
  for (const auto& gear : hero.gears) WriteGear(w, gear);
  w.EndArray();
  w.Key("combatPower").Int(hero.combatPower);
  w.Key("pvpRank").Int(hero.pvpRank);
  w.Key("viewAtrribute");
  WriteAttribute(w, hero.viewAttribute);
  // The power computed now, unlike the stored combatPower field above. It is read back through
  // SetCombatPower after that field, so with 100 stored and 250 computed the loaded hero has
  // combatPower 250.
  w.Key("CombatPower").Int(hero.CombatPowerWith(attributeFactor));
  w.EndObject();
}

void WriteMiniGameData(JsonWriter& w, const MiniGameData& m) {
  w.BeginObject();
  // The reader and the bounds use the same table, so a new row is written, read and bounded
  // without further code; the table's order is the order in the text.
  for (const MiniGameRecordRow& row : kMiniGameRecord) w.Key(row.saveKey).Int(m.*(row.level));
  w.EndObject();
}

void WriteChapterList(JsonWriter& w, const char* key, const std::vector<int32_t>& chapters) {
  // The reader does not report an absent list, and the new record's list is then left as it is.
  if (chapters.empty()) return;
  w.Key(key).BeginArray();
  for (int32_t chapter : chapters) w.Int(chapter);
  w.EndArray();
}

void WriteClaimProcess(JsonWriter& w, const ClaimRewardProcess& p) {
  w.BeginObject();
  w.Key("currentChapterRewardCLaimed").Int(p.currentChapterRewardClaimed);
  w.Key("currentChapterBonusRewardCLaimed").Int(p.currentChapterBonusRewardClaimed);
  w.Key("isClaimQuestUpgrade1").Bool(p.isClaimQuestUpgrade1);
  w.Key("isClaimQuestUpgrade2").Bool(p.isClaimQuestUpgrade2);
  // Chapters claimed out of order only; without them the record is the earlier builds' to the byte.
  WriteChapterList(w, "chapterRewardsClaimedAhead", p.chapterRewardsClaimedAhead);
  WriteChapterList(w, "chapterBonusRewardsClaimedAhead", p.chapterBonusRewardsClaimedAhead);
  w.EndObject();
}

void WriteSaveAuto(JsonWriter& w, const UserDataSaveAuto& a) {
  w.BeginObject();
  w.Key("foodAmount").Int(a.foodAmount);
  w.Key("rarityAuto").Int(a.rarityAuto);
  w.Key("attributeAuto11").Int(static_cast<int32_t>(a.attributeAuto11));
  w.Key("attributeAuto12").Int(static_cast<int32_t>(a.attributeAuto12));
  // The same value again under its property name. The reader applies it after rarityAuto, so
  // changing rarityAuto alone in a saved text has no effect.
  w.Key("RarityNumber").Int(a.RarityNumber());
  w.EndObject();
}

void WriteSounds(JsonWriter& w, const Sounds& s) {
  w.BeginObject();
  w.Key("music").Bool(s.music);
  w.Key("sound").Bool(s.sound);
  // Copies of the two switches; on reading they overrule the plain keys written before them.
  w.Key("SoundStatus").Bool(s.SoundStatus());
  w.Key("MusicStatus").Bool(s.MusicStatus());
  w.EndObject();
}

// ---------------------------------------------------------------------------------------------
// Reading

// Where a value sits ("Character.gears[2].id"), kept as a chain on the stack and turned into text
// only for a problem.
struct Path {
  // Points to a Path in a caller's frame, so a Path must not be stored beyond the call that
  // received it.
  const Path* parent = nullptr;
  std::string_view key;  // empty for an element of a list
  size_t index = 0;

  Path Member(std::string_view name) const { return Path{this, name, 0}; }
  Path Element(size_t i) const { return Path{this, {}, i}; }

  std::string Text() const {
    // Builds the text from the root down by recursion. The root has neither parent nor key and
    // gives nothing, Character and gears are joined with a dot, element 2 adds [2], and id ends
    // it: Character.gears[2].id.
    std::string text = parent ? parent->Text() : std::string();
    if (!key.empty()) {
      if (!text.empty()) text += '.';
      text += key;
    } else if (parent) {
      text += '[' + FormatInt(static_cast<int64_t>(index)) + ']';
    }
    return text;
  }
};

class Problems {
 public:
  explicit Problems(std::vector<std::string>& out) : out_(out) {}
  void Add(const Path& where, const std::string& what) {
    std::string text = where.Text();
    // A problem at the root has an empty path, so it is named (record).
    out_.push_back((text.empty() ? "(record)" : text) + ": " + what);
  }

 private:
  std::vector<std::string>& out_;
};

// Each Parse writes `out` only when the value is usable; otherwise it says why in `error`.
template <typename Int>
bool ParseInteger(const JsonValue& v, Int& out, const char* expected, std::string& error) {
  if (v.kind == ValueKind::Integer) {
    const char* first = v.source.data();
    const char* last = first + v.source.size();
    Int n = 0;
    const auto [ptr, ec] = std::from_chars(first, last, n);
    // The whole text must be used up and the number must fit. 3000000000 is too large for int32_t,
    // so from_chars reports an error, out stays as it was and the common message below is given.
    if (ec == std::errc() && ptr == last) {
      out = n;
      return true;
    }
  }
  error = std::string("expected ") + expected + ", got " + Describe(v);
  return false;
}
bool Parse(const JsonValue& v, int32_t& out, std::string& error) {
  return ParseInteger(v, out, "a 32-bit integer", error);
}
bool Parse(const JsonValue& v, int64_t& out, std::string& error) {
  return ParseInteger(v, out, "a 64-bit integer", error);
}
// Rounded once, from the decimal text: the shortest text of a float reads back as that float.
bool Parse(const JsonValue& v, float& out, std::string& error) {
  if (v.kind != ValueKind::Integer && v.kind != ValueKind::Number) {
    error = "expected a number, got " + Describe(v);
    return false;
  }
  const char* first = v.source.data();
  const char* last = first + v.source.size();
  float f = 0.0f;
  const auto [ptr, ec] = std::from_chars(first, last, f);
  // 1e99 is a number but beyond float's largest value of about 3.4e38, so it fails here and gets
  // its own message rather than becoming infinity.
  if (ec == std::errc() && ptr == last) {
    out = f;
    return true;
  }
  error = "number " + Describe(v) + " is outside the float range";
  return false;
}
bool Parse(const JsonValue& v, bool& out, std::string& error) {
  if (v.kind == ValueKind::True || v.kind == ValueKind::False) {
    out = v.kind == ValueKind::True;
    return true;
  }
  error = "expected true or false, got " + Describe(v);
  return false;
}
bool Parse(const JsonValue& v, engine::DateTime& out, std::string& error) {
  if (v.kind != ValueKind::String) {
    error = "expected a date-time string, got " + Describe(v);
    return false;
  }
  auto parsed = engine::DateTime::ParseRoundTrip(v.string);
  if (!parsed) {
    error = "not a round-trip date-time: " + Describe(v);
    return false;
  }
  out = *parsed;
  return true;
}
// Enums take any 32-bit integer, as they are written.
bool Parse(const JsonValue& v, IAttribute& out, std::string& error) {
  int32_t n = 0;
  // A number outside the enum gets through here; reporting and removing or bounding it is the job
  // of BoundStoredValues.
  if (!Parse(v, n, error)) return false;
  out = static_cast<IAttribute>(n);
  return true;
}
bool Parse(const JsonValue& v, ItemKey& out, std::string& error) {
  int32_t n = 0;
  if (!Parse(v, n, error)) return false;
  out = static_cast<ItemKey>(n);
  return true;
}
// null is an absent text.
bool Parse(const JsonValue& v, std::optional<std::string>& out, std::string& error) {
  if (v.kind == ValueKind::Null) {
    out.reset();
    return true;
  }
  if (v.kind == ValueKind::String) {
    out = std::string(v.string);
    return true;
  }
  error = "expected a string or null, got " + Describe(v);
  return false;
}

bool IsObject(const JsonValue& v) { return v.kind == ValueKind::Object; }
bool IsNull(const JsonValue& v) { return v.kind == ValueKind::Null; }

// Reads the objects of the record, with the same pattern in the methods that take an object: walk
// the children in text order, compare the key, and hand the value on with its Path and the
// matching part of the fallback. fb may be null, and then null is passed down for its parts too. A
// plain field that appears twice is read twice, so the later one counts.
class RecordReader {
 public:
  RecordReader(const Document& doc, std::vector<std::string>& problems) : doc_(doc), problems_(problems) {}

  // A plain field whose key is absent keeps the value of a new UserData, with no problem and no
  // use of fb; the fallback replaces a field that is present but unusable. The object members
  // tracked by Needed are treated differently: they are also filled when absent.
  void ReadUserData(const JsonValue& object, UserData& out, const UserData* fb) {
    const Path root;
    Needed inventory, character, minigame, claim, saveAuto, sound;
    for (const JsonValue* it = doc_.FirstChild(object); it; it = doc_.Next(*it)) {
      const std::string_view key = it->key;
      const JsonValue& v = *it;
      const Path where = root.Member(key);
      if (key == "Inventory") {
        // On false the member is left alone for now; the reason is kept in its Needed and the fill
        // after the loop settles it.
        if (Open(v, inventory)) ReadInventory(v, where, out.Inventory, fb ? &fb->Inventory : nullptr);
      } else if (key == "Character") {
        if (Open(v, character)) ReadCharacter(v, where, out.Character, fb ? &fb->Character : nullptr);
      } else if (key == "minigameData") {
        if (Open(v, minigame)) ReadMiniGameData(v, where, out.minigameData, fb ? &fb->minigameData : nullptr);
      } else if (key == "userName") {
        Field(v, where, out.userName, fb ? &fb->userName : nullptr);
      } else if (key == "currentStage") {
        Field(v, where, out.currentStage, fb ? &fb->currentStage : nullptr);
      } else if (key == "claimProcess") {
        if (Open(v, claim)) ReadClaimProcess(v, where, out.claimProcess, fb ? &fb->claimProcess : nullptr);
      } else if (key == "statSelect") {
        ReadStatSelect(v, where, out.statSelect, fb ? &fb->statSelect : nullptr);
      } else if (key == "rankTower") {
        Field(v, where, out.rankTower, fb ? &fb->rankTower : nullptr);
      } else if (key == "levelFigure") {
        Field(v, where, out.levelFigure, fb ? &fb->levelFigure : nullptr);
      } else if (key == "premiumMember") {
        Field(v, where, out.premiumMember, fb ? &fb->premiumMember : nullptr);
      } else if (key == "battlePass") {
        Field(v, where, out.battlePass, fb ? &fb->battlePass : nullptr);
      } else if (key == "npcRewardReceived") {
        Field(v, where, out.npcRewardReceived, fb ? &fb->npcRewardReceived : nullptr);
      } else if (key == "timeLogin") {
        Field(v, where, out.timeLogin, fb ? &fb->timeLogin : nullptr);
      } else if (key == "attackAmount") {
        Field(v, where, out.attackAmount, fb ? &fb->attackAmount : nullptr);
      } else if (key == "PvEcombatPower") {
        Field(v, where, out.PvEcombatPower, fb ? &fb->PvEcombatPower : nullptr);
      } else if (key == "combatPower") {
        Field(v, where, out.combatPower, fb ? &fb->combatPower : nullptr);
      } else if (key == "dummyLevel") {
        Field(v, where, out.dummyLevel, fb ? &fb->dummyLevel : nullptr);
      } else if (key == "isUpgrade") {
        Field(v, where, out.isUpgrade, fb ? &fb->isUpgrade : nullptr);
      } else if (key == "timeEndUpgrade") {
        Field(v, where, out.timeEndUpgrade, fb ? &fb->timeEndUpgrade : nullptr);
      } else if (key == "userDataSaveAuto") {
        if (Open(v, saveAuto)) ReadSaveAuto(v, where, out.userDataSaveAuto, fb ? &fb->userDataSaveAuto : nullptr);
      } else if (key == "sound") {
        if (Open(v, sound)) ReadSounds(v, where, out.sound, fb ? &fb->sound : nullptr);
      } else if (key == "DateTime") {
        // The property keys run setters as they are met. The writer puts them after the plain
        // fields, so they win: "dummyLevel": 3 followed by "DummyLevel": 5 reads as 5. The events
        // raised have no listener, as the record is new.
        Property<engine::DateTime>(v, where, [&](const engine::DateTime& x) { out.SetDateTime(x); });
      } else if (key == "DummyLevel") {
        Property<int32_t>(v, where, [&](int32_t x) { out.SetDummyLevel(x); });
      } else if (key == "UpgreadeTracking") {
        Property<bool>(v, where, [&](bool x) { out.SetUpgradeTracking(x); });
      } else if (key == "CombatPower") {
        Property<int64_t>(v, where, [&](int64_t x) { out.SetCombatPower(x); });
      }
    }
    // Waits until the loop is over: until then a usable object may still follow, and a member that
    // was null at first and an object later counts as read.
    FillUnread(inventory, root.Member("Inventory"), out.Inventory, fb ? &fb->Inventory : nullptr);
    FillUnread(character, root.Member("Character"), out.Character, fb ? &fb->Character : nullptr);
    FillUnread(minigame, root.Member("minigameData"), out.minigameData, fb ? &fb->minigameData : nullptr);
    FillUnread(claim, root.Member("claimProcess"), out.claimProcess, fb ? &fb->claimProcess : nullptr);
    FillUnread(saveAuto, root.Member("userDataSaveAuto"), out.userDataSaveAuto, fb ? &fb->userDataSaveAuto : nullptr);
    FillUnread(sound, root.Member("sound"), out.sound, fb ? &fb->sound : nullptr);
  }

 private:
  // A member the record cannot do without: read when it is an object, else filled in at the end.
  struct Needed {
    bool read = false;
    // Stays "missing" when the key is never met; Open replaces it with what was found instead of
    // an object.
    std::string issue = "missing";
  };

  bool Open(const JsonValue& v, Needed& slot) {
    if (IsObject(v)) {
      slot.read = true;
      return true;
    }
    slot.issue = IsNull(v) ? "null" : "expected an object, got " + Describe(v);
    return false;
  }

  template <typename T>
  void FillUnread(const Needed& slot, const Path& where, T& out, const T* fallback) {
    if (slot.read) return;
    // The whole object is copied. RecordEvent's assignment copies nothing, so the subscribers of
    // out stay its own. Without a fallback out keeps what a new object holds.
    if (fallback) out = *fallback;
    problems_.Add(where, slot.issue + (fallback ? "; the default record's is used" : "; a new one is used"));
  }

  // A field: the stored value, or the fallback's when it cannot be used.
  template <typename T>
  void Field(const JsonValue& v, const Path& where, T& out, const T* fallback) {
    std::string error;
    // Parse leaves out alone on failure. A string under currentStage with 3 in the fallback gives
    // 3; without a fallback the field keeps its earlier value, and either way a problem is added.
    if (Parse(v, out, error)) return;
    if (fallback) {
      out = *fallback;
      problems_.Add(where, error + "; the default record's value is used");
    } else {
      problems_.Add(where, error + "; ignored");
    }
  }

  // A field of a list's element: there is no fallback, so an unusable value keeps a new object's.
  template <typename T>
  void ElementField(const JsonValue& v, const Path& where, T& out) {
    // The cast is needed because a bare nullptr gives the compiler no T to deduce for the fallback
    // pointer.
    Field(v, where, out, static_cast<const T*>(nullptr));
  }

  // A property key: its setter runs with the stored value; an unusable value is ignored, so the
  // field read before it stays.
  template <typename T, typename Set>
  void Property(const JsonValue& v, const Path& where, Set set) {
    T value{};
    std::string error;
    if (Parse(v, value, error))
      set(value);
    else
      problems_.Add(where, error + "; ignored");
  }

  // A list member: read element by element when it is a list; null or another kind is a problem,
  // and the fallback's list (or an empty one) is used.
  template <typename T>
  void List(const JsonValue& v, const Path& where, std::vector<T>& out, const std::vector<T>* fallback,
            void (RecordReader::*readElement)(const JsonValue&, const Path&, std::vector<T>&)) {
    if (v.kind == ValueKind::Array) {
      // Emptied first so that a repeated key replaces the earlier list instead of adding to it.
      out.clear();
      out.reserve(v.count);
      size_t i = 0;
      // i counts the elements in the text, including those left out, so a path names the place in
      // the stored list even when out ends up shorter.
      for (const JsonValue* e = doc_.FirstChild(v); e; e = doc_.Next(*e), ++i)
        (this->*readElement)(*e, where.Element(i), out);
      return;
    }
    if (fallback)
      out = *fallback;
    else
      out.clear();
    problems_.Add(where, (IsNull(v) ? std::string("null") : "expected a list, got " + Describe(v)) +
                             (fallback ? "; the default record's is used" : "; an empty list is used"));
  }

  void ReadInventory(const JsonValue& object, const Path& where, UserInventory& out, const UserInventory* fb) {
    // Set as soon as the key is met, even when its value is no list: List has then already
    // reported it and put the replacement in, and a second problem would be misleading.
    bool itemsRead = false;
    for (const JsonValue* it = doc_.FirstChild(object); it; it = doc_.Next(*it)) {
      if (it->key != "items") continue;
      const Path at = where.Member("items");
      itemsRead = true;
      List(*it, at, out.items, fb ? &fb->items : nullptr, &RecordReader::ReadGameItem);
    }
    if (!itemsRead) {
      out.items = fb ? fb->items : std::vector<GameItem>{};
      problems_.Add(where.Member("items"),
                    std::string("missing") + (fb ? "; the default record's is used" : "; an empty list is used"));
    }
  }

  void ReadGameItem(const JsonValue& v, const Path& where, std::vector<GameItem>& out) {
    if (!IsObject(v)) {
      problems_.Add(where, "expected an item, got " + Describe(v) + "; left out");
      return;
    }
    // Starting values for keys that are absent: an item without "key" stays Gold, one without
    // "amount" holds 0.
    GameItem item(ItemKey::Gold, 0);
    bool usable = true;
    std::string error;
    for (const JsonValue* it = doc_.FirstChild(v); it; it = doc_.Next(*it)) {
      const std::string_view key = it->key;
      if (key == "key") {
        if (!Parse(*it, item.key, error)) {
          problems_.Add(where.Member("key"), error + "; the item is left out");
          // The loop goes on, so a bad amount in the same item is reported as well; the item is
          // dropped after the loop.
          usable = false;
        }
      } else if (key == "amount") {
        ElementField(*it, where.Member("amount"), item.amount);
      }
    }
    if (usable) out.push_back(item);
  }

  void ReadAttributeSet(const JsonValue& object, const Path& where, Attribute& out, const Attribute* fb) {
    for (const JsonValue* it = doc_.FirstChild(object); it; it = doc_.Next(*it)) {
      // A set without "data" is not reported and leaves out as it was; when out belongs to a new
      // record, that is the set it was constructed with.
      if (it->key != "data") continue;
      const Path at = where.Member("data");
      List(*it, at, out.data, fb ? &fb->data : nullptr, &RecordReader::ReadAttributeItem);
    }
  }

  // One (kind, value) pair; a kind that cannot be read leaves the pair out.
  bool ReadAttributeFields(const JsonValue& object, const Path& where, IAttributeItem& item) {
    // Shared by list elements and statSelect. It fills item as far as it can and returns false
    // when the kind was unreadable; a bad value alone keeps the 0 the caller put in, and the pair
    // stays usable.
    std::string error;
    bool usable = true;
    for (const JsonValue* it = doc_.FirstChild(object); it; it = doc_.Next(*it)) {
      const std::string_view key = it->key;
      if (key == "atributeID") {
        if (!Parse(*it, item.attributeID, error)) {
          problems_.Add(where.Member("atributeID"), error + "; the attribute is left out");
          usable = false;
        }
      } else if (key == "value") {
        ElementField(*it, where.Member("value"), item.value);
      }
    }
    return usable;
  }

  void ReadAttributeItem(const JsonValue& v, const Path& where, std::vector<IAttributeItem>& out) {
    if (!IsObject(v)) {
      problems_.Add(where, "expected an attribute, got " + Describe(v) + "; left out");
      return;
    }
    IAttributeItem item(IAttribute::ATK, 0.0f);
    if (ReadAttributeFields(v, where, item)) out.push_back(item);
  }

  void ReadStatSelect(const JsonValue& v, const Path& where, std::optional<IAttributeItem>& out,
                      const std::optional<IAttributeItem>* fb) {
    // null is a proper state of the record, so it clears the value without a problem.
    if (IsNull(v)) {
      out.reset();
      return;
    }
    if (IsObject(v)) {
      IAttributeItem item(IAttribute::ATK, 0.0f);
      // With an unreadable kind out is left alone and the fallback is not used;
      // ReadAttributeFields has already given the problem.
      if (ReadAttributeFields(v, where, item)) out = item;
      return;
    }
    if (fb) out = *fb;
    problems_.Add(where, "expected an attribute or null, got " + Describe(v) +
                             (fb ? "; the default record's value is used" : "; ignored"));
  }

  void ReadGear(const JsonValue& v, const Path& where, std::vector<Gear>& out) {
    if (!IsObject(v)) {
      problems_.Add(where, "expected a gear, got " + Describe(v) + "; left out");
      return;
    }
    Gear gear;
    bool usable = true;
    // Remembered until the loop ends, so that at most one problem is given for a missing or
    // unusable set, and none about it for a gear that is left out anyway.
    bool attributeRead = false;
    std::string attributeIssue = "missing";
    std::string error;
    for (const JsonValue* it = doc_.FirstChild(v); it; it = doc_.Next(*it)) {
      const std::string_view key = it->key;
      const JsonValue& value = *it;
      if (key == "id") {
        if (!Parse(value, gear.id, error)) {
          problems_.Add(where.Member("id"), error + "; the gear is left out");
          usable = false;
        }
      } else if (key == "level") {
        ElementField(value, where.Member("level"), gear.level);
      } else if (key == "tier") {
        ElementField(value, where.Member("tier"), gear.tier);
      } else if (key == "itemAttribute") {
        if (IsObject(value)) {
          // No fallback here: a stored gear has no counterpart in the default record, so an
          // unusable list becomes an empty one.
          ReadAttributeSet(value, where.Member("itemAttribute"), gear.itemAttribute, nullptr);
          attributeRead = true;
        } else {
          attributeIssue = IsNull(value) ? "null" : "expected an object, got " + Describe(value);
        }
      }
    }
    // Checked after the loop, when id has its final value, and skipped when id was already
    // reported as unreadable. Slots count from 0, so an id equal to kGearSlotCount is already
    // outside.
    if (usable && (gear.id < 0 || gear.id >= kGearSlotCount)) {
      problems_.Add(where.Member("id"), "gear slot " + FormatInt(gear.id) + " is outside 0.." +
                                            FormatInt(kGearSlotCount - 1) + "; the gear is left out");
      usable = false;
    }
    // The gear stays in the list with its level and tier and an empty set.
    if (usable && !attributeRead) {
      gear.itemAttribute = Attribute();
      problems_.Add(where.Member("itemAttribute"), attributeIssue + "; the gear keeps no attributes");
    }
    if (usable) out.push_back(std::move(gear));
  }

  // The base set and the cached current set are not in the text; CurrentAttribute builds them from
  // the starting set, the level and the gears once SetConfig has run.
  void ReadCharacter(const JsonValue& object, const Path& where, UserCharacterData& out, const UserCharacterData* fb) {
    Needed view;
    for (const JsonValue* it = doc_.FirstChild(object); it; it = doc_.Next(*it)) {
      const std::string_view key = it->key;
      const JsonValue& v = *it;
      const Path at = where.Member(key);
      if (key == "id") {
        Field(v, at, out.id, fb ? &fb->id : nullptr);
      } else if (key == "level") {
        Field(v, at, out.level, fb ? &fb->level : nullptr);
      } else if (key == "exp") {
        Field(v, at, out.exp, fb ? &fb->exp : nullptr);
      } else if (key == "gears") {
        List(v, at, out.gears, fb ? &fb->gears : nullptr, &RecordReader::ReadGear);
      } else if (key == "combatPower") {
        Field(v, at, out.combatPower, fb ? &fb->combatPower : nullptr);
      } else if (key == "pvpRank") {
        Field(v, at, out.pvpRank, fb ? &fb->pvpRank : nullptr);
      } else if (key == "viewAtrribute") {
        if (Open(v, view)) ReadAttributeSet(v, at, out.viewAttribute, fb ? &fb->viewAttribute : nullptr);
      } else if (key == "CombatPower") {
        // Overwrites the combatPower read before it with the power computed when the record was
        // saved.
        Property<int32_t>(v, at, [&](int32_t x) { out.SetCombatPower(x); });
      }
    }
    FillUnread(view, where.Member("viewAtrribute"), out.viewAttribute, fb ? &fb->viewAttribute : nullptr);
  }

  void ReadMiniGameData(const JsonValue& object, const Path& where, MiniGameData& out, const MiniGameData* fb) {
    for (const JsonValue* it = doc_.FirstChild(object); it; it = doc_.Next(*it)) {
      const std::string_view key = it->key;
      int32_t MiniGameData::*level = nullptr;
      // Looks the key up in the table to find which counter it belongs to; a key that is in no row
      // leaves level null and is skipped.
      for (const MiniGameRecordRow& row : kMiniGameRecord)
        if (key == row.saveKey) level = row.level;
      if (level) Field(*it, where.Member(key), out.*level, fb ? &(fb->*level) : nullptr);
    }
  }

  void ReadClaimProcess(const JsonValue& object, const Path& where, ClaimRewardProcess& out,
                        const ClaimRewardProcess* fb) {
    // The two lists may be absent, because the writer leaves empty ones out; nothing is reported
    // for them, and the fallback's lists are not used then.
    for (const JsonValue* it = doc_.FirstChild(object); it; it = doc_.Next(*it)) {
      const std::string_view key = it->key;
      const JsonValue& v = *it;
      const Path at = where.Member(key);
      if (key == "currentChapterRewardCLaimed")
        Field(v, at, out.currentChapterRewardClaimed, fb ? &fb->currentChapterRewardClaimed : nullptr);
      else if (key == "currentChapterBonusRewardCLaimed")
        Field(v, at, out.currentChapterBonusRewardClaimed, fb ? &fb->currentChapterBonusRewardClaimed : nullptr);
      else if (key == "isClaimQuestUpgrade1")
        Field(v, at, out.isClaimQuestUpgrade1, fb ? &fb->isClaimQuestUpgrade1 : nullptr);
      else if (key == "isClaimQuestUpgrade2")
        Field(v, at, out.isClaimQuestUpgrade2, fb ? &fb->isClaimQuestUpgrade2 : nullptr);
      else if (key == "chapterRewardsClaimedAhead")
        List(v, at, out.chapterRewardsClaimedAhead, fb ? &fb->chapterRewardsClaimedAhead : nullptr,
             &RecordReader::ReadChapterNumber);
      else if (key == "chapterBonusRewardsClaimedAhead")
        List(v, at, out.chapterBonusRewardsClaimedAhead, fb ? &fb->chapterBonusRewardsClaimedAhead : nullptr,
             &RecordReader::ReadChapterNumber);
    }
    // A run of claims below none is no play's; it is read as none (Normalize), and said so.
    for (auto [counter, key] : {std::pair{out.currentChapterRewardClaimed, "currentChapterRewardCLaimed"},
                                std::pair{out.currentChapterBonusRewardClaimed, "currentChapterBonusRewardCLaimed"}})
      if (counter < 0) problems_.Add(where.Member(key), FormatInt(counter) + " is below 0; 0 is used");
    // Older saves hold the counters alone: the run from chapter 1.
    out.Normalize();
  }

  void ReadChapterNumber(const JsonValue& v, const Path& where, std::vector<int32_t>& out) {
    int32_t chapter = 0;
    std::string error;
    // Chapters count from 1. The upper end depends on the configuration, which is not known here,
    // so BoundClaims tests it.
    if (!Parse(v, chapter, error))
      problems_.Add(where, error + "; left out");
    else if (chapter < 1)
      problems_.Add(where, "chapter " + FormatInt(chapter) + " does not exist; left out");
    else
      out.push_back(chapter);
  }

  void ReadSaveAuto(const JsonValue& object, const Path& where, UserDataSaveAuto& out, const UserDataSaveAuto* fb) {
    for (const JsonValue* it = doc_.FirstChild(object); it; it = doc_.Next(*it)) {
      const std::string_view key = it->key;
      const JsonValue& v = *it;
      const Path at = where.Member(key);
      if (key == "foodAmount")
        Field(v, at, out.foodAmount, fb ? &fb->foodAmount : nullptr);
      else if (key == "rarityAuto")
        Field(v, at, out.rarityAuto, fb ? &fb->rarityAuto : nullptr);
      else if (key == "attributeAuto11")
        Field(v, at, out.attributeAuto11, fb ? &fb->attributeAuto11 : nullptr);
      else if (key == "attributeAuto12")
        Field(v, at, out.attributeAuto12, fb ? &fb->attributeAuto12 : nullptr);
      else if (key == "RarityNumber")
        Property<int32_t>(v, at, [&](int32_t x) { out.SetRarityNumber(x); });
    }
  }

  void ReadSounds(const JsonValue& object, const Path& where, Sounds& out, const Sounds* fb) {
    for (const JsonValue* it = doc_.FirstChild(object); it; it = doc_.Next(*it)) {
      const std::string_view key = it->key;
      const JsonValue& v = *it;
      const Path at = where.Member(key);
      if (key == "music")
        Field(v, at, out.music, fb ? &fb->music : nullptr);
      else if (key == "sound")
        Field(v, at, out.sound, fb ? &fb->sound : nullptr);
      else if (key == "SoundStatus")
        Property<bool>(v, at, [&](bool x) { out.SetSoundStatus(x); });
      else if (key == "MusicStatus")
        Property<bool>(v, at, [&](bool x) { out.SetMusicStatus(x); });
    }
  }

  // Both members refer to objects of the caller, so the reader must not outlive the document or
  // the list of problems.
  const Document& doc_;
  Problems problems_;
};

}  // namespace

// The key order is part of the stored format: the property keys at the end must stay behind the
// fields they repeat, as the reader lets the later one win. The record is not const because
// writing the hero's power may build the current set.
std::string UserDataToJson(UserData& record, const Attribute& attributeFactor) {
  JsonWriter w;
  w.BeginObject();
  w.Key("Inventory");
  WriteInventory(w, record.Inventory);
  w.Key("Character");
  WriteCharacter(w, record.Character, attributeFactor);
  w.Key("minigameData");
  WriteMiniGameData(w, record.minigameData);
  w.Key("userName");
  WriteOptionalString(w, record.userName);
  w.Key("currentStage").Int(record.currentStage);
  w.Key("claimProcess");
  WriteClaimProcess(w, record.claimProcess);
  w.Key("statSelect");
  if (record.statSelect)
    WriteAttributeItem(w, *record.statSelect);
  else
    w.Null();
  w.Key("rankTower").Int(record.rankTower);
  w.Key("levelFigure").Int(record.levelFigure);
  w.Key("premiumMember").Bool(record.premiumMember);
  w.Key("battlePass").Bool(record.battlePass);
  w.Key("npcRewardReceived").Int(record.npcRewardReceived);
  w.Key("timeLogin");
  WriteOptionalString(w, record.timeLogin);
  w.Key("attackAmount").Int(record.attackAmount);
  w.Key("PvEcombatPower").Int(record.PvEcombatPower);
  w.Key("combatPower").Int(record.combatPower);
  w.Key("dummyLevel").Int(record.dummyLevel);
  w.Key("isUpgrade").Bool(record.isUpgrade);
  w.Key("timeEndUpgrade").DateTime(record.timeEndUpgrade);
  w.Key("userDataSaveAuto");
  WriteSaveAuto(w, record.userDataSaveAuto);
  w.Key("sound");
  WriteSounds(w, record.sound);
  // The four keys from here on repeat timeEndUpgrade, dummyLevel, isUpgrade and combatPower
  // through their getters.
  w.Key("DateTime").DateTime(record.GetDateTime());
  w.Key("DummyLevel").Int(record.DummyLevel());
  w.Key("UpgreadeTracking").Bool(record.UpgradeTracking());
  w.Key("CombatPower").Int(record.CombatPower());
  w.EndObject();
  return w.Text();
}

// The record in the result is empty when the text is no JSON object or reading threw; otherwise it
// is filled, and problems lists what was replaced or left out. Apart from gear slots and the
// lowest chapter numbers, ranges are left to BoundStoredValues, which works on a filled record.
UserDataReading UserDataFromJson(std::string_view text, const UserData* fallback) {
  UserDataReading reading;
  try {
    // Must stay alive while values are read, since root and the paths refer into it. The finished
    // record does not need it: its texts are copied into strings of their own.
    Document document;
    std::string error;
    if (!document.Parse(text, &error)) {
      reading.problems.push_back("(text): not JSON: " + error);
      return reading;
    }
    const JsonValue& root = document.Root();
    if (!IsObject(root)) {
      reading.problems.push_back("(text): expected a JSON object, got " + Describe(root));
      return reading;
    }
    // Filled apart from the result and handed over when complete, so a partly read record is never
    // returned.
    UserData fresh;
    RecordReader(document, reading.problems).ReadUserData(root, fresh, fallback);
    reading.record.emplace(fresh);
  } catch (const std::exception& e) {
    // Drops the record but keeps the problems gathered so far, with the cause added.
    reading.record.reset();
    reading.problems.push_back(std::string("(text): could not be read: ") + e.what());
  }
  return reading;
}
