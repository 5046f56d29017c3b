/*
 * Turns JSON text into the three planning configs and loads them with defaults to fall back on.
 * The small helpers pull fields out of a parsed document and report a bad one through Refuse,
 * which throws with the field's path. The public readers are built on them, and the decoders wrap
 * those readers for the asset loader. LoadPlanningConfig must register the decoders before it asks
 * for the resources, and it leaves no config pointer null.
 */
#include "battle/ai/planning/config/planning_config_reader.h"

#include <stdexcept>

#include "engine/assets/asset_loader.h"
#include "engine/json/json_reader.h"
#include "engine/log/log.h"
#include "engine/physics3d/physics_layers.h"

namespace {

using engine::JsonValue;

// Being noreturn, it lets callers dereference a value straight after a failed check without an
// else branch. The message joins place and reason, as in "difficulties[2]: an empty range of
// ranks".
[[noreturn]] void Refuse(const std::string& where, const std::string& why) {
  throw std::runtime_error(where + ": " + why);
}

// Throws for malformed text and for a root that is not an object, so callers can look up keys at
// once. The result is a copy, and the caller has to keep it alive while it holds references from
// Section or List.
engine::JsonValue ParseObject(const std::string& text) {
  std::string error;
  std::optional<JsonValue> doc = engine::ParseJson(text, &error);
  if (!doc) throw std::runtime_error(error);
  if (!doc->is_object()) throw std::runtime_error("expected an object");
  return *doc;
}

// Absent fields keep their defaults; present ones must fit.
void Read(const JsonValue& o, const std::string& where, const char* key, int32_t& out) {
  if (!o.contains(key)) return;
  std::string error;
  auto v = engine::ReadInt32(o[key], &error);
  if (!v) Refuse(where + "." + key, error);
  out = *v;
}
void Read(const JsonValue& o, const std::string& where, const char* key, float& out) {
  if (!o.contains(key)) return;
  std::string error;
  auto v = engine::ReadFloat(o[key], &error);
  if (!v) Refuse(where + "." + key, error);
  out = *v;
}
void Read(const JsonValue& o, const std::string& where, const char* key, bool& out) {
  if (!o.contains(key)) return;
  std::string error;
  auto v = engine::ReadBool(o[key], &error);
  if (!v) Refuse(where + "." + key, error);
  out = *v;
}
// Zero passes on purpose of the comparison in CounterBehavior: counts are tested with >=, so a
// threshold of 0 is met by a count of 0.
void NotNegative(const std::string& where, int32_t value) {
  if (value < 0) Refuse(where, "must not be negative, got " + std::to_string(value));
}

// An absent section gives a shared empty object, in which Read finds no key and so leaves the
// defaults standing. The object is static because a reference is returned; a plain local would be
// gone by then.
const JsonValue& Section(const JsonValue& o, const std::string& where, const char* key) {
  static const JsonValue kEmpty = JsonValue::object();
  if (!o.contains(key)) return kEmpty;
  if (!o[key].is_object()) Refuse(where + "." + key, "expected an object");
  return o[key];
}

// Stricter than Section: an absent list is refused, since a config without its list has nothing to
// say. An empty list passes here, and the caller decides whether that is acceptable.
const JsonValue& List(const JsonValue& o, const char* key) {
  if (!o.contains(key) || !o[key].is_array()) Refuse(key, "expected a list");
  return o[key];
}

}  // namespace

AttackConfig ReadAttackConfig(const std::string& text) {
  const JsonValue doc = ParseObject(text);
  AttackConfig c;
  const std::string w = "Attack Config";
  Read(doc, w, "sensorRadius", c.sensorRadius);
  Read(doc, w, "rangedRadius", c.rangedRadius);
  Read(doc, w, "meleeRadius", c.meleeRadius);
  Read(doc, w, "rangedAttackCost", c.rangedAttackCost);
  Read(doc, w, "meleeAttackCost", c.meleeAttackCost);
  Read(doc, w, "attackDelay", c.attackDelay);
  if (c.sensorRadius < 0.0f || c.rangedRadius < 0.0f) Refuse(w, "a radius must not be negative");
  // Optional: without this field the mask stays 0. Once the field is present, one bad entry
  // refuses the whole config.
  if (doc.contains("attackableLayers")) {
    if (!doc["attackableLayers"].is_array()) Refuse("attackableLayers", "expected a list of layer numbers");
    for (const JsonValue& layer : doc["attackableLayers"]) {
      std::string error;
      auto v = engine::ReadInt32(layer, &error);
      // The order of the tests matters: *v may be read only once the number has parsed, and
      // LayerBit below is reached only with a valid layer.
      if (!v || !engine::physics3d::IsValidLayer(*v))
        Refuse("attackableLayers", "expected layer numbers from 0 to 31, got " + engine::DescribeJson(layer));
      // Combining with OR lets the list name layers in any order and repeat one without changing
      // the mask.
      c.attackableLayerMask |= engine::physics3d::LayerBit(*v);
    }
  }
  return c;
}

DifficultyConfig ReadDifficultyConfig(const std::string& text) {
  const JsonValue doc = ParseObject(text);
  const JsonValue& list = List(doc, "difficultyLevelList");
  if (list.empty()) Refuse("difficultyLevelList", "needs at least one level");
  DifficultyConfig c;
  // A new config already holds one default level. Left in place, it would sit at the front and
  // become the answer for every level the file does not list.
  c.difficultyLevelList.clear();
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string w = "difficultyLevelList[" + std::to_string(i) + "]";
    const JsonValue& e = list[i];
    if (!e.is_object()) Refuse(w, "expected an object");
    DifficultyLevel level;
    Read(e, w, "level", level.level);
    const JsonValue& data = Section(e, w, "data");
    const JsonValue& attack = Section(data, w + ".data", "attackData");
    const JsonValue& dodge = Section(data, w + ".data", "dodgeData");
    const JsonValue& move = Section(data, w + ".data", "moveData");
    // This and the dodge reference below point into level, so all reads have to be done before
    // push_back copies it into the list.
    AttackDataConfig& a = level.data.attackData;
    Read(attack, w + ".attackData", "attackPriority", a.attackPriority);
    Read(attack, w + ".attackData", "minimumPreferredAttackRange", a.minimumPreferredAttackRange);
    Read(attack, w + ".attackData", "keepPreferredRange", a.keepPreferredRange);
    Read(attack, w + ".attackData", "attackTime", a.attackTime);
    NotNegative(w + ".attackData.attackTime", a.attackTime);
    DodgeDataConfig& d = level.data.dodgeData;
    Read(dodge, w + ".dodgeData", "dodgePriority", d.dodgePriority);
    Read(dodge, w + ".dodgeData", "dodgeRange", d.dodgeRange);
    Read(dodge, w + ".dodgeData", "dodgePriorityIncreaseByHealthPercentRatio", d.dodgePriorityIncreaseByHealthPercentRatio);
    Read(dodge, w + ".dodgeData", "dodgePriorityIncreaseByBulletCount", d.dodgePriorityIncreaseByBulletCount);
    Read(dodge, w + ".dodgeData", "beHitTime", d.beHitTime);
    NotNegative(w + ".dodgeData.beHitTime", d.beHitTime);
    Read(move, w + ".moveData", "moveRange", level.data.moveData.moveRange);
    c.difficultyLevelList.push_back(level);
  }
  return c;
}

DifficultyRangeConfig ReadDifficultyRangeConfig(const std::string& text) {
  const JsonValue doc = ParseObject(text);
  const JsonValue& list = List(doc, "difficulties");
  DifficultyRangeConfig c;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string w = "difficulties[" + std::to_string(i) + "]";
    if (!list[i].is_object()) Refuse(w, "expected an object");
    RankDifficulty r;
    Read(list[i], w, "lowerEndRank", r.lowerEndRank);
    Read(list[i], w, "upperEndRank", r.upperEndRank);
    Read(list[i], w, "difficulty", r.difficulty);
    // Runs after the defaults have filled in, so an entry giving only lowerEndRank 5 has an upper
    // end of 0 and is refused. Gaps and overlaps between entries are accepted; GetDifficulty
    // settles them by first match, or 1.
    if (r.upperEndRank <= r.lowerEndRank) Refuse(w, "an empty range of ranks");
    c.difficulties.push_back(r);
  }
  return c;
}

// The decoders do not catch what the readers throw, so a refusal travels on to the loader with its
// message.
void RegisterPlanningConfigDecoders(engine::AssetLoader& loader) {
  loader.RegisterDecoder<AttackConfig>("AttackConfig", [](const std::string& text, const std::string&) {
    return std::make_shared<AttackConfig>(ReadAttackConfig(text));
  });
  loader.RegisterDecoder<DifficultyConfig>("DifficultyConfig", [](const std::string& text, const std::string&) {
    return std::make_shared<DifficultyConfig>(ReadDifficultyConfig(text));
  });
  loader.RegisterDecoder<DifficultyRangeConfig>("DifficultyRangeConfig", [](const std::string& text, const std::string&) {
    return std::make_shared<DifficultyRangeConfig>(ReadDifficultyRangeConfig(text));
  });
}

namespace {

template <typename T>
std::shared_ptr<T> LoadOrDefault(engine::AssetLoader& loader, const char* what) {
  // The loader has logged why a resource failed; say what the battle does instead.
  if (auto loaded = loader.LoadResource<T>(T::kResourcePath)) return loaded;
  engine::LogError(std::string("Arena opponent: no usable '") + T::kResourcePath + "'; " + what);
  return std::make_shared<T>();
}

}  // namespace

PlanningConfig LoadPlanningConfig(engine::AssetLoader& loader) {
  RegisterPlanningConfigDecoders(loader);
  PlanningConfig config;
  // The default attackableLayerMask is 0, which selects no layer; that is the consequence the
  // message gives.
  config.attackConfig = LoadOrDefault<AttackConfig>(loader, "the opponent senses nothing and cannot find the player");
  config.difficultyConfig = LoadOrDefault<DifficultyConfig>(loader, "every opponent plays one default level");
  config.difficultyRangeConfig = LoadOrDefault<DifficultyRangeConfig>(loader, "every rank plays difficulty 1");
  return config;
}
