/*
 * Turns JSON text into skeletons. Each entry's chain of bases is first resolved into a list of
 * layers, pointers into the parsed document, and the layers are then read into one skeleton:
 * figures are applied one over another, while animations, skins and the default skin come whole
 * from the last layer that has them. Readers log their own errors and return nothing or false, and
 * the caller decides how much is lost: a bad event, skin or animation goes alone, a bad figure
 * takes its skeleton with it. The document must outlive the layers.
 */
#include "engine/animation/skeleton_data_reader.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/core/data_files.h"
#include "engine/log/log.h"
#include "engine/json/json_reader.h"

namespace engine::animation {
namespace {

// 4 shifted left by 20 bits is 4 MiB.
constexpr uintmax_t kMaxFileBytes = 4u << 20;
constexpr float kMaxDuration = 3600.0f;
constexpr float kMaxHeight = 100.0f;
// Counts links, not entries: a skeleton with eight bases behind it is accepted, one with nine is
// not.
constexpr int kMaxBaseDepth = 8;

void Error(const std::string& where, const std::string& what) { LogError("Skeletons: " + where + ": " + what); }

// Only warns, so a misspelt key leaves its setting at the default or at the base's value while the
// rest of the entry is still read.
void WarnUnknownKeys(const JsonValue& v, const std::string& where, std::initializer_list<const char*> known) {
  for (auto it = v.begin(); it != v.end(); ++it) {
    const bool ok = std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; });
    if (!ok) LogWarning("Skeletons: " + where + ": unknown key '" + it.key() + "' ignored");
  }
}

std::optional<Color> ReadColor(const JsonValue& v) {
  if (!v.is_string()) return std::nullopt;
  return Color::FromHex(v.get<std::string>());
}

std::optional<FigureWeapon> ParseWeapon(const JsonValue& v) {
  if (!v.is_string()) return std::nullopt;
  const std::string s = v.get<std::string>();
  if (s == "none") return FigureWeapon::None;
  if (s == "sword") return FigureWeapon::Sword;
  if (s == "bow") return FigureWeapon::Bow;
  if (s == "staff") return FigureWeapon::Staff;
  if (s == "axe") return FigureWeapon::Axe;
  return std::nullopt;
}

// The colour keys of a figure (Color slots) or skin (optional slots), each written into its slot
// when present and valid.
template <typename Slot>
bool ReadColors(const JsonValue& v, const std::string& where, std::initializer_list<std::pair<const char*, Slot*>> slots) {
  if (!v.is_object()) {
    Error(where, "'colors' must be an object, got " + DescribeJson(v));
    return false;
  }
  // Walks the file's keys rather than the slots, so that unknown names are noticed. The value is
  // checked before the name is looked up: an invalid colour fails the whole read even under an
  // unknown name.
  for (auto it = v.begin(); it != v.end(); ++it) {
    std::optional<Color> c = ReadColor(*it);
    if (!c) {
      Error(where, "colour '" + it.key() + "' must be \"#RRGGBB\" or \"#RRGGBBAA\", got " + DescribeJson(*it));
      return false;
    }
    bool used = false;
    // The slots point into the caller's figure or skin. For a skin, the assignment also marks the
    // optional as set, which is how ApplySkin later knows to override that colour.
    for (const auto& [key, slot] : slots) {
      if (it.key() != key) continue;
      *slot = *c;
      used = true;
    }
    if (!used) LogWarning("Skeletons: " + where + ": unknown colour '" + it.key() + "' ignored");
  }
  return true;
}

// Writes only the keys that are present, so calling it again with the same `out` lays one figure
// over another: a base with height 1.6 and a sword, followed by a layer with just a view, keeps
// its height and sword. After a failure `out` may be half written and must be dropped.
bool ReadFigure(const JsonValue& v, const std::string& where, SkeletonFigure& out) {
  if (!v.is_object()) {
    Error(where, "'figure' must be an object, got " + DescribeJson(v));
    return false;
  }
  WarnUnknownKeys(v, where + " figure", {"style", "view", "height", "weapon", "colors"});
  if (auto it = v.find("style"); it != v.end()) {
    // A value that is not a string becomes the empty text, which matches no style and so ends in
    // the same error as a wrong name.
    const std::string s = it->is_string() ? it->get<std::string>() : "";
    if (s == "humanoid")
      out.style = FigureStyle::Humanoid;
    else if (s == "dummy")
      out.style = FigureStyle::Dummy;
    else {
      Error(where, "figure 'style' must be humanoid or dummy, got " + DescribeJson(*it));
      return false;
    }
  }
  if (auto it = v.find("view"); it != v.end()) {
    const std::string s = it->is_string() ? it->get<std::string>() : "";
    if (s == "front")
      out.view = FigureView::Front;
    else if (s == "back")
      out.view = FigureView::Back;
    else {
      Error(where, "figure 'view' must be front or back, got " + DescribeJson(*it));
      return false;
    }
  }
  if (auto it = v.find("height"); it != v.end()) {
    std::optional<float> h = ReadFloat(*it);
    // Written as "not inside the range" so that a NaN, for which every comparison is false, is
    // refused as well.
    if (!h || !(*h > 0.0f && *h <= kMaxHeight)) {
      Error(where, "figure 'height' must be a number above 0 and up to 100, got " + DescribeJson(*it));
      return false;
    }
    out.height = *h;
  }
  if (auto it = v.find("weapon"); it != v.end()) {
    std::optional<FigureWeapon> w = ParseWeapon(*it);
    if (!w) {
      Error(where, "figure 'weapon' must be none, sword, bow, staff or axe, got " + DescribeJson(*it));
      return false;
    }
    out.weapon = *w;
  }
  if (auto it = v.find("colors"); it != v.end()) {
    FigureColors& c = out.colors;
    if (!ReadColors<Color>(*it, where + " figure",
                           {{"skin", &c.skin}, {"hair", &c.hair}, {"body", &c.body}, {"arms", &c.arms},
                            {"legs", &c.legs}, {"weapon", &c.weapon}, {"eyes", &c.eyes}}))
      return false;
  }
  return true;
}

// Everything the skin leaves out stays unset and falls through to the figure. One bad colour or
// weapon rejects the whole skin, but the skeleton is kept without it.
std::optional<SkeletonSkin> ReadSkin(const std::string& name, const JsonValue& v, const std::string& where) {
  if (!v.is_object()) {
    Error(where, "expected an object, got " + DescribeJson(v));
    return std::nullopt;
  }
  WarnUnknownKeys(v, where, {"colors", "weapon"});
  SkeletonSkin skin;
  skin.name = name;
  if (auto it = v.find("colors"); it != v.end()) {
    if (!ReadColors<std::optional<Color>>(*it, where,
                                          {{"skin", &skin.skin}, {"hair", &skin.hair}, {"body", &skin.body},
                                           {"arms", &skin.arms}, {"legs", &skin.legs}, {"weapon", &skin.weapon},
                                           {"eyes", &skin.eyes}}))
      return std::nullopt;
  }
  if (auto it = v.find("weapon"); it != v.end()) {
    skin.weaponKind = ParseWeapon(*it);
    if (!skin.weaponKind) {
      Error(where, "'weapon' must be none, sword, bow, staff or axe, got " + DescribeJson(*it));
      return std::nullopt;
    }
  }
  return skin;
}

std::optional<SkeletonEvent> ReadEvent(const JsonValue& v, float duration, const std::string& where) {
  if (!v.is_object()) {
    Error(where, "an event must be an object, got " + DescribeJson(v));
    return std::nullopt;
  }
  WarnUnknownKeys(v, where, {"name", "time", "int", "float", "string"});
  SkeletonEvent e;
  auto name = v.find("name");
  if (name == v.end() || !name->is_string() || name->get<std::string>().empty()) {
    Error(where, "an event needs a non-empty 'name'");
    return std::nullopt;
  }
  e.name = name->get<std::string>();
  auto time = v.find("time");
  std::optional<float> t = time != v.end() ? ReadFloat(*time) : std::nullopt;
  // Both ends count: with a duration of 0.8, the times 0 and 0.8 are accepted and 0.9 is refused.
  // A missing time has no value and fails here too, as an event has no default moment.
  if (!t || !(*t >= 0.0f && *t <= duration)) {
    Error(where, "event '" + e.name + "' needs a 'time' from 0 to the duration, got " +
                     (time == v.end() ? std::string("nothing") : DescribeJson(*time)));
    return std::nullopt;
  }
  e.time = *t;
  std::string why;
  if (auto it = v.find("int"); it != v.end()) {
    // An absent payload stays unset, which differs from a payload of 0. A present but unusable one
    // rejects the event, with the reason taken from `why`.
    e.intValue = ReadInt32(*it, &why);
    if (!e.intValue) {
      Error(where, "event '" + e.name + "': 'int' " + why);
      return std::nullopt;
    }
  }
  if (auto it = v.find("float"); it != v.end()) {
    e.floatValue = ReadFloat(*it, &why);
    if (!e.floatValue) {
      Error(where, "event '" + e.name + "': 'float' " + why);
      return std::nullopt;
    }
  }
  if (auto it = v.find("string"); it != v.end()) {
    if (!it->is_string()) {
      Error(where, "event '" + e.name + "': 'string' must be a string, got " + DescribeJson(*it));
      return std::nullopt;
    }
    e.stringValue = it->get<std::string>();
  }
  return e;
}

std::optional<SkeletonAnimationData> ReadAnimation(const std::string& name, const JsonValue& v,
                                                   const std::string& where) {
  if (!v.is_object()) {
    Error(where, "expected an object, got " + DescribeJson(v));
    return std::nullopt;
  }
  WarnUnknownKeys(v, where, {"duration", "pose", "events"});
  SkeletonAnimationData a;
  a.name = name;
  auto duration = v.find("duration");
  std::optional<float> d = duration != v.end() ? ReadFloat(*duration) : std::nullopt;
  // The lower bound is exclusive because the phase of a playing animation is its time divided by
  // its duration.
  if (!d || !(*d > 0.0f && *d <= kMaxDuration)) {
    Error(where, "'duration' must be seconds above 0 and up to 3600, got " +
                     (duration == v.end() ? std::string("nothing") : DescribeJson(*duration)));
    return std::nullopt;
  }
  a.duration = *d;
  // Without a pose the animation keeps idle, but a pose that is present and unknown rejects the
  // animation rather than falling back.
  if (auto pose = v.find("pose"); pose != v.end()) {
    std::optional<FigurePose> p = pose->is_string() ? ParseFigurePose(pose->get<std::string>()) : std::nullopt;
    if (!p) {
      Error(where, "'pose' must be idle, run, attack, cast, hit, death, win or stun, got " + DescribeJson(*pose));
      return std::nullopt;
    }
    a.pose = *p;
  }
  if (auto events = v.find("events"); events != v.end()) {
    if (!events->is_array()) {
      Error(where, "'events' must be an array, got " + DescribeJson(*events));
      return std::nullopt;
    }
    // The duration has to be read before this loop, since event times are checked against it. A
    // bad event is left out and the others stay.
    for (const JsonValue& ev : *events)
      if (std::optional<SkeletonEvent> e = ReadEvent(ev, a.duration, where)) a.events.push_back(std::move(*e));
    // The sort must be stable to keep the file's order for equal times: events at 0.45, 0.2 and
    // 0.45 become 0.2 followed by the two at 0.45 as they were written.
    std::stable_sort(a.events.begin(), a.events.end(),
                     [](const SkeletonEvent& x, const SkeletonEvent& y) { return x.time < y.time; });
  }
  return a;
}

// The last layer's value of a key that a skeleton replaces whole; null when no layer has it.
const JsonValue* LastOf(const std::vector<const JsonValue*>& layers, const char* key) {
  // Searches from the entry back towards its deepest base. A derived skeleton that gives its own
  // animations therefore loses all of the base's, while one that gives none shares them all.
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
    if (auto it = (*layer)->find(key); it != (*layer)->end()) return &*it;
  return nullptr;
}

// `layers` is the entry's "base" chain, the deepest base first and the entry itself last: a later
// layer's keys replace an earlier one's, except that figure keys and figure colours merge one by
// one. Read in place, layer by layer, so no entry is ever copied.
std::optional<SkeletonData> ReadSkeleton(const std::string& name, const std::vector<const JsonValue*>& layers,
                                         const std::string& where) {
  std::vector<const JsonValue*> figures;
  for (const JsonValue* layer : layers) {
    WarnUnknownKeys(*layer, where, {"figure", "skins", "defaultSkin", "animations", "base"});
    if (auto it = layer->find("figure"); it != layer->end()) {
      // If a base has a proper figure and the entry sets it to a number, just the number remains
      // in the list and ReadFigure refuses it. A wrong figure in a base is not cleared by a
      // correct one after it, so that skeleton is refused as well.
      if (!it->is_object()) figures.clear();  // not mergeable: it replaces what came before
      figures.push_back(&*it);
    }
  }
  SkeletonData data;
  data.name = name;
  for (const JsonValue* figure : figures)
    if (!ReadFigure(*figure, where, data.figure)) return std::nullopt;
  const JsonValue* animations = LastOf(layers, "animations");
  // An empty object passes, and so does one whose animations are all rejected below; the skeleton
  // then exists with nothing to play.
  if (!animations || !animations->is_object()) {
    Error(where, "needs an 'animations' object");
    return std::nullopt;
  }
  for (auto it = animations->begin(); it != animations->end(); ++it) {
    if (std::optional<SkeletonAnimationData> a = ReadAnimation(it.key(), *it, where + " animation '" + it.key() + "'"))
      data.animations.push_back(std::move(*a));
  }
  if (const JsonValue* skins = LastOf(layers, "skins")) {
    // Unlike missing animations, wrong skins do not cost the skeleton: it is kept without them.
    if (!skins->is_object()) {
      Error(where, "'skins' must be an object, got " + DescribeJson(*skins));
    } else {
      for (auto it = skins->begin(); it != skins->end(); ++it)
        if (std::optional<SkeletonSkin> s = ReadSkin(it.key(), *it, where + " skin '" + it.key() + "'"))
          data.skins.push_back(std::move(*s));
    }
  }
  if (const JsonValue* def = LastOf(layers, "defaultSkin")) {
    // Has to run after the skins are read, because it searches those that were accepted. A default
    // that names a rejected skin is reported and left empty, so the figure starts in its own
    // colours.
    if (!def->is_string() || !data.FindSkin(def->get<std::string>()))
      Error(where, "'defaultSkin' must name one of its skins, got " + DescribeJson(*def));
    else
      data.defaultSkin = def->get<std::string>();
  }
  return data;
}

// The entry's "base" chain, the deepest base first and the entry last; none, with `why`, when a
// link is not an object, names no skeleton of the file, or the chain is circular or too deep.
std::optional<std::vector<const JsonValue*>> BaseChain(const JsonValue& all, const std::string& name, std::string* why) {
  std::vector<const JsonValue*> chain;
  // The name must be a key of `all`; the caller takes it from that same object.
  const JsonValue* entry = &all.at(name);
  for (int depth = 0;; ++depth) {
    if (!entry->is_object()) {
      *why = "expected an object, got " + DescribeJson(*entry);
      return std::nullopt;
    }
    chain.push_back(entry);
    auto base = entry->find("base");
    if (base == entry->end()) break;
    // The type is tested first because the lookup reads the value as a string. Knowing that the
    // name exists is what lets the `at` further down find its entry.
    if (!base->is_string() || !all.contains(base->get_ref<const std::string&>())) {
      *why = "'base' must name another skeleton of this file, got " + DescribeJson(*base);
      return std::nullopt;
    }
    // This limit is also what ends a circle: two skeletons naming each other as base alternate
    // until depth 8 and are then refused. No record of visited names is needed.
    if (depth >= kMaxBaseDepth) {
      *why = "its 'base' chain is circular or deeper than 8";
      return std::nullopt;
    }
    entry = &all.at(base->get_ref<const std::string&>());
  }
  // The walk collects the entry first and its deepest base last. Reversed, a skeleton "hero_back"
  // based on "hero" gives hero, then hero_back, so that later layers overwrite earlier ones.
  std::reverse(chain.begin(), chain.end());
  return chain;
}

}  // namespace

std::vector<SkeletonData> ParseSkeletons(std::string_view text, const std::string& source) {
  std::vector<SkeletonData> out;
  std::string error;
  std::optional<JsonValue> doc = ParseJson(text, &error);
  if (!doc) {
    Error(source, "not read: " + error);
    return out;
  }
  // Keys are looked up only in an object; anything else gets the end iterator, and the test below
  // stops before it is dereferenced.
  auto skeletons = doc->is_object() ? doc->find("skeletons") : doc->end();
  if (!doc->is_object() || skeletons == doc->end() || !skeletons->is_object()) {
    Error(source, "not read: expected an object with a \"skeletons\" object");
    return out;
  }
  // Each entry resolves its own chain from the raw document, so the order of skeletons in the file
  // does not matter, and a base rejected as a skeleton can still supply valid parts to those built
  // on it.
  for (auto it = skeletons->begin(); it != skeletons->end(); ++it) {
    const std::string where = source + ": skeleton '" + it.key() + "'";
    if (it.key().empty()) {
      Error(source, "a skeleton with an empty name was skipped");
      continue;
    }
    std::string why;
    std::optional<std::vector<const JsonValue*>> layers = BaseChain(*skeletons, it.key(), &why);
    if (!layers) {
      Error(where, "skipped: " + why);
      continue;
    }
    if (std::optional<SkeletonData> s = ReadSkeleton(it.key(), *layers, where)) out.push_back(std::move(*s));
  }
  return out;
}

std::vector<SkeletonData> ReadSkeletonFile(const std::string& path) {
  DataFileText file = ReadDataFile(path, kMaxFileBytes);
  // A read error gives an empty list, the same result as a file without usable skeletons; only the
  // log tells them apart.
  if (!file.error.empty()) {
    Error(path, file.error);
    return {};
  }
  return ParseSkeletons(file.text, path);
}

}  // namespace engine::animation
