/*
 * Loads sprite definitions from JSON files into a registry keyed by name and hands out references
 * to them. Loading runs from directory to file to text, and each entry is checked key by key into
 * a local Sprite before it is stored, so a bad entry costs just itself. The name index holds
 * pointers into storage_, so stored sprites must keep their addresses. Lookups either return null
 * for an unknown name or report it once and fall back to the placeholder.
 */
#include "engine/render/sprite_library.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/data_files.h"
#include "engine/log/log.h"
#include "engine/json/json_reader.h"

namespace engine::render {
namespace {

constexpr uintmax_t kMaxFileBytes = 4u << 20;
// Also bounds the outline width and corner radius, which may reach half of it, 2048.
constexpr float kMaxSidePx = 4096.0f;

struct ShapeName {
  const char* name;
  SpriteShape shape;
};
// Names are matched exactly, including case. The error text in ReadSprite repeats this list by
// hand, so a new shape has to be added in both places.
constexpr ShapeName kShapes[] = {
    {"rect", SpriteShape::Rect},         {"roundedRect", SpriteShape::RoundedRect},
    {"circle", SpriteShape::Circle},     {"ellipse", SpriteShape::Ellipse},
    {"triangle", SpriteShape::Triangle}, {"diamond", SpriteShape::Diamond},
    {"hexagon", SpriteShape::Hexagon},   {"star", SpriteShape::Star},
    {"capsule", SpriteShape::Capsule},   {"arrow", SpriteShape::Arrow},
    {"heart", SpriteShape::Heart},
};

std::optional<ShapeDirection> ParseDirection(std::string_view text) {
  if (text == "up") return ShapeDirection::Up;
  if (text == "right") return ShapeDirection::Right;
  if (text == "down") return ShapeDirection::Down;
  if (text == "left") return ShapeDirection::Left;
  return std::nullopt;
}

// Reads one sprite entry; on failure returns false with *why saying which key is wrong.
bool ReadSprite(const JsonValue& v, Sprite& s, std::string* why) {
  // A failure can leave s half filled, so the caller must discard it. Absent keys keep the
  // defaults the Sprite came with; shape is the one key that has to be present.
  if (!v.is_object()) {
    *why = "expected an object";
    return false;
  }
  auto colorAt = [&](const char* key, Color& out) {
    auto it = v.find(key);
    // A missing key counts as success and leaves the default alone; just a present but unreadable
    // value is an error.
    if (it == v.end()) return true;
    std::optional<std::string> text = it->is_string() ? ReadString(*it) : std::nullopt;
    std::optional<Color> c = text ? Color::FromHex(*text) : std::nullopt;
    if (!c) {
      *why = std::string("'") + key + "' must be \"#RRGGBB\" or \"#RRGGBBAA\", got " + DescribeJson(*it);
      return false;
    }
    out = *c;
    return true;
  };
  auto floatAt = [&](const char* key, float& out, float lo, float hi) {
    auto it = v.find(key);
    if (it == v.end()) return true;
    std::optional<float> f = ReadFloat(*it);
    // The negated range test also refuses NaN, which compares false with both limits.
    if (!f || !(*f >= lo && *f <= hi)) {
      *why = std::string("'") + key + "' must be a number in [" + std::to_string(lo) + ", " +
             std::to_string(hi) + "], got " + DescribeJson(*it);
      return false;
    }
    out = *f;
    return true;
  };

  auto shape = v.find("shape");
  if (shape == v.end() || !shape->is_string() || !ParseSpriteShape(shape->get<std::string>())) {
    *why = "'shape' must be one of rect, roundedRect, circle, ellipse, triangle, diamond, hexagon, star, "
           "capsule, arrow, heart; got " + (shape == v.end() ? std::string("nothing") : DescribeJson(*shape));
    return false;
  }
  // Parsing again cannot fail here, since the check above already accepted the same text.
  s.shape = *ParseSpriteShape(shape->get<std::string>());

  if (auto size = v.find("size"); size != v.end()) {
    std::optional<float> w, h;
    if (size->is_array() && size->size() == 2) {
      w = ReadFloat((*size)[0]);
      h = ReadFloat((*size)[1]);
    }
    // w and h stay empty unless size is an array of exactly two entries, so one test covers a
    // wrong type, a wrong count and a value out of range. The minimum of 1 also keeps
    // SpriteDetailScale from dividing by zero.
    if (!w || !h || !(*w >= 1.0f && *w <= kMaxSidePx) || !(*h >= 1.0f && *h <= kMaxSidePx)) {
      *why = "'size' must be [width, height] in pixels, 1 to 4096, got " + DescribeJson(*size);
      return false;
    }
    s.size = {*w, *h};
  }
  if (!colorAt("fill", s.fill)) return false;
  // Naming an outline colour is what turns the ring on, with a width of 2 px. This must come
  // before outlineWidth is read, or the default would overwrite the file's own value.
  if (v.contains("outline")) {
    Color c;
    if (!colorAt("outline", c)) return false;
    s.outline = c;
    s.outlineWidth = 2.0f;
  }
  if (!floatAt("outlineWidth", s.outlineWidth, 0.0f, kMaxSidePx / 2)) return false;
  if (!floatAt("radius", s.cornerRadius, 0.0f, kMaxSidePx / 2)) return false;
  if (!floatAt("pixelsPerUnit", s.pixelsPerUnit, 0.01f, 100000.0f)) return false;
  if (!floatAt("labelScale", s.labelScale, 0.05f, 2.0f)) return false;
  // Read as a float to share the range check, then cut to a whole number, so 5.7 gives a
  // five-pointed star.
  float points = static_cast<float>(s.starPoints);
  if (!floatAt("points", points, 3.0f, 32.0f)) return false;
  s.starPoints = static_cast<int>(points);
  if (auto dir = v.find("direction"); dir != v.end()) {
    std::optional<ShapeDirection> d = dir->is_string() ? ParseDirection(dir->get<std::string>()) : std::nullopt;
    if (!d) {
      *why = "'direction' must be up, right, down or left, got " + DescribeJson(*dir);
      return false;
    }
    s.direction = *d;
  }
  if (auto label = v.find("label"); label != v.end()) {
    // The limit counts bytes, not characters, so a label in a script with multi-byte UTF-8 reaches
    // it sooner.
    if (!label->is_string() || label->get<std::string>().size() > 64) {
      *why = "'label' must be a short string, got " + DescribeJson(*label);
      return false;
    }
    s.label = label->get<std::string>();
  }
  if (!colorAt("labelColor", s.labelColor)) return false;
  if (auto bold = v.find("bold"); bold != v.end()) {
    std::optional<bool> b = ReadBool(*bold);
    if (!b) {
      *why = "'bold' must be true or false, got " + DescribeJson(*bold);
      return false;
    }
    s.labelBold = *b;
  }
  return true;
}

// Reads the picture keys. A bad one drops the picture, not the sprite: the shape still draws.
bool ReadPicture(const JsonValue& v, const std::string& root, Sprite& s, std::string* why) {
  auto emoji = v.find("emoji");
  auto svg = v.find("svg");
  // The two keys name rival sources for one picture, so the entry is refused rather than one being
  // preferred silently.
  if (emoji != v.end() && svg != v.end()) {
    *why = "has both 'emoji' and 'svg'";
    return false;
  }
  if (emoji != v.end()) {
    std::optional<char32_t> cp = emoji->is_string() ? ParseCodePoint(emoji->get<std::string>()) : std::nullopt;
    if (!cp) {
      *why = "'emoji' must be a code point such as \"U+1F4B0\", got " + DescribeJson(*emoji);
      return false;
    }
    // The kind is set before the remaining keys are checked, so a bad frame, pictureScale or tint
    // returns false with a picture already recorded. The caller has to reset it.
    s.picture = PictureKind::Emoji;
    s.emoji = *cp;
  } else if (svg != v.end()) {
    std::optional<std::string> path = svg->is_string() ? PathUnder(root, svg->get<std::string>()) : std::nullopt;
    if (!path) {
      *why = "'svg' must be a relative path inside the data folder, got " + DescribeJson(*svg);
      return false;
    }
    s.picture = PictureKind::Svg;
    s.svgPath = *path;
  } else {
    // Without a picture the frame, pictureScale and tint keys are not looked at, so mistakes in
    // them go unreported.
    return true;
  }
  if (auto frame = v.find("frame"); frame != v.end()) {
    std::optional<bool> b = ReadBool(*frame);
    if (!b) {
      *why = "'frame' must be true or false, got " + DescribeJson(*frame);
      return false;
    }
    s.pictureFrame = *b;
  }
  if (auto scale = v.find("pictureScale"); scale != v.end()) {
    std::optional<float> f = ReadFloat(*scale);
    if (!f || !(*f >= 0.05f && *f <= 2.0f)) {
      *why = "'pictureScale' must be a number in [0.05, 2], got " + DescribeJson(*scale);
      return false;
    }
    s.pictureScale = *f;
  }
  if (auto tint = v.find("tint"); tint != v.end()) {
    std::optional<Color> c = tint->is_string() ? Color::FromHex(tint->get<std::string>()) : std::nullopt;
    if (!c) {
      *why = "'tint' must be \"#RRGGBB\" or \"#RRGGBBAA\", got " + DescribeJson(*tint);
      return false;
    }
    s.pictureTint = *c;
  }
  return true;
}

}  // namespace

std::optional<char32_t> ParseCodePoint(std::string_view text) {
  // The prefix is optional: "U+1F4B0" and "1F4B0" both give 0x1F4B0. A bare "U+" keeps its prefix
  // and then fails on the letter U.
  if (text.size() > 2 && (text[0] == 'U' || text[0] == 'u') && text[1] == '+') text.remove_prefix(2);
  // Six hex digits fill at most 24 bits, so the sum below cannot overflow 32.
  if (text.empty() || text.size() > 6) return std::nullopt;
  uint32_t value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return std::nullopt;
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  // Surrogates and values past Unicode's last plane are no characters.
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return static_cast<char32_t>(value);
}

std::optional<std::string> PathUnder(const std::string& root, std::string_view relative) {
  // A NUL inside the text is refused because file functions taking C strings would stop there and
  // open a different path from the one checked.
  if (relative.empty() || relative.size() > 256 || relative.find('\0') != std::string_view::npos) return std::nullopt;
  const std::filesystem::path rel{std::string(relative)};
  // Joining a rooted path with / could replace the root instead of extending it, so these are
  // refused before the join.
  if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
  // Whole components are compared, so a file called "a..b" passes, while "a/../b" is refused even
  // though it would stay inside.
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  // Normalizing works on the text alone and does not ask whether the file exists. Root "data" with
  // "icons/./coin.svg" gives data/icons/coin.svg.
  return (std::filesystem::path(root) / rel).lexically_normal().string();
}

// Compares against the table in order; an unknown or differently capitalised name gives nullopt.
std::optional<SpriteShape> ParseSpriteShape(std::string_view text) {
  for (const ShapeName& s : kShapes)
    if (text == s.name) return s.shape;
  return std::nullopt;
}

SpriteLibrary::SpriteLibrary(Engine& engine) : SpriteLibrary(engine, engine.config().dataRoot + "/sprites") {}

SpriteLibrary::SpriteLibrary(Engine&, const std::string& directory) : SpriteLibrary(directory) {}

SpriteLibrary::SpriteLibrary(const std::string& directory) {
  // Normalizing keeps a trailing slash, which leaves the path without a file name; the next line
  // strips it. Otherwise the parent of "data/sprites/" would be "data/sprites" instead of "data".
  std::filesystem::path folder = std::filesystem::path(directory).lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();  // "data/sprites/"
  // Picture paths are relative to the folder above the sprite folder. This has to be set before
  // LoadDirectory, because LoadText resolves svg paths against it.
  pictureRoot_ = folder.parent_path().string();
  placeholder_.name = "placeholder";
  placeholder_.shape = SpriteShape::Rect;
  placeholder_.fill = Color::FromBytes(255, 0, 255);
  placeholder_.label = std::string(1, '?');  // a one-character literal trips a g++ 12 -Wrestrict false alarm
  placeholder_.labelColor = Color::Black();
  placeholder_.placeholder = true;
  LoadDirectory(directory);
}

void SpriteLibrary::LoadDirectory(const std::string& directory) {
  // The order of the listed files matters: when two define the same name, the one loaded first
  // wins.
  for (const std::string& f : ListJsonFiles(directory, "Sprites")) LoadFile(f);
}

// Returns how many sprites were added. Zero can mean an unreadable file as well as one with
// nothing new; the log tells them apart.
int SpriteLibrary::LoadFile(const std::string& path) {
  DataFileText file = ReadDataFile(path, kMaxFileBytes);
  if (!file.error.empty()) {
    LogError("Sprites: skipped '" + path + "': " + file.error);
    return 0;
  }
  return LoadText(file.text, path);
}

// The path is not opened here. It supplies the set name, the text for log messages and, when
// pictureRoot_ is empty, the root for pictures.
int SpriteLibrary::LoadText(std::string_view text, const std::string& path) {
  std::string error;
  std::optional<JsonValue> doc = ParseJson(text, &error);
  if (!doc) {
    LogError("Sprites: skipped '" + path + "': " + error);
    return 0;
  }
  auto sprites = doc->is_object() ? doc->find("sprites") : doc->end();
  if (!doc->is_object() || sprites == doc->end() || !sprites->is_object()) {
    LogError("Sprites: skipped '" + path + "': expected an object with a \"sprites\" object");
    return 0;
  }
  // The set is named after the file without its extension: "data/sprites/coins.json" makes the set
  // "coins".
  const std::string set = std::filesystem::path(path).stem().string();
  const std::string root = !pictureRoot_.empty() ? pictureRoot_
                                                 : std::filesystem::path(path).parent_path().parent_path().string();
  // Registered before the entries are read, so HasSet is true even for a file whose sprites were
  // all skipped.
  sets_.insert(set);
  int added = 0;
  for (auto it = sprites->begin(); it != sprites->end(); ++it) {
    Sprite s;
    s.name = it.key();
    s.set = set;
    std::string why;
    if (s.name.empty()) {
      LogError("Sprites: '" + path + "': a sprite with an empty name was skipped");
      continue;
    }
    if (!ReadSprite(it.value(), s, &why)) {
      LogError("Sprites: '" + path + "': sprite '" + s.name + "' skipped: " + why);
      continue;
    }
    if (!ReadPicture(it.value(), root, s, &why)) {
      LogWarning("Sprites: '" + path + "': sprite '" + s.name + "' has no picture: " + why + "; drawn as its shape");
      // Undoes what ReadPicture may have written before it failed. The sprite itself passed its
      // checks and is still added.
      s.picture = PictureKind::None;
      s.svgPath.clear();
    }
    // Within files the first definition wins, unlike Add, which replaces. The check comes after
    // parsing, so errors in a duplicate entry are reported too.
    if (byName_.count(s.name)) {
      LogError("Sprites: '" + path + "': sprite '" + s.name + "' is already defined in set '" +
               byName_[s.name]->set + "'; the first one is kept");
      continue;
    }
    storage_.push_back(std::move(s));
    // The key is taken from the stored sprite because s has been moved from. The pointer stays in
    // the index for later lookups, so growing storage_ must not move its elements.
    byName_[storage_.back().name] = &storage_.back();
    ++added;
  }
  return added;
}

// Adds a sprite from code, or overwrites the one of that name in place. References from earlier
// Find or Get calls then show the new contents.
const Sprite& SpriteLibrary::Add(Sprite sprite) {
  if (auto it = byName_.find(sprite.name); it != byName_.end()) {
    *it->second = std::move(sprite);  // same address: items drawn this frame stay valid
    return *it->second;
  }
  if (!sprite.set.empty()) sets_.insert(sprite.set);
  storage_.push_back(std::move(sprite));
  byName_[storage_.back().name] = &storage_.back();
  return storage_.back();
}

// Quiet lookup: an unknown name gives null and logs nothing, which suits callers that have their
// own fallback.
const Sprite* SpriteLibrary::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const Sprite& SpriteLibrary::Get(std::string_view name) {
  if (const Sprite* s = Find(name)) return *s;
  // insert reports true the first time a name goes in, so a sprite missing on every frame is
  // logged once rather than each time.
  if (reportedMissing_.insert(std::string(name)).second)
    LogError("Sprites: no sprite named '" + std::string(name) + "'; drawing a placeholder");
  // Shared by all unknown names, so its name field does not tell which one was asked for.
  return placeholder_;
}

const Sprite* SpriteLibrary::FindInSet(std::string_view set, std::string_view name) const {
  // Names are unique across all sets, so there is one candidate at most and it is enough to
  // compare its set.
  const Sprite* s = Find(name);
  return s && s->set == set ? s : nullptr;
}

bool SpriteLibrary::HasSet(std::string_view set) const { return sets_.count(std::string(set)) > 0; }

std::vector<std::string> SpriteLibrary::Names() const {
  std::vector<std::string> out;
  out.reserve(byName_.size());
  for (const auto& [name, sprite] : byName_) out.push_back(name);
  // Sorted so that the result does not depend on the index's own order.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine::render
