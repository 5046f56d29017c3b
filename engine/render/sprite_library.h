#pragma once
// Sprites by name. No art ships with the game, so each sprite is described in data/sprites/*.json
// as a flat shape with a fill, an optional outline and an optional glyph or short label, and a
// native size in pixels. Each file is a sprite set named after the file ("icons.json" -> "icons");
// names are global and may contain spaces.
//
//   { "sprites": {
//       "icon_gold": { "shape": "circle", "size": [64, 64], "fill": "#F5C542",
//                      "outline": "#B8860B", "outlineWidth": 4, "label": "G",
//                      "labelColor": "#7A4F00", "bold": true } } }
//
// Other keys: "radius" (corner radius in pixels, rounded rects), "direction" ("up", "right",
// "down", "left": triangles and arrows), "points" (stars), "pixelsPerUnit" (world sprites,
// default 100), "labelScale" (label height as a fraction of the sprite's, default 0.5).
// A file that cannot be read is logged and skipped; so is a bad entry inside a good file.
//
// A sprite may also carry a picture, drawn in place of its label:
//   "emoji": "U+1F4B0"         a glyph of the colour emoji font, or
//   "svg": "pictures/x.svg"    an SVG file under the data folder, drawn at the size asked;
//   "frame": true              the shape is drawn beneath the picture (default: the picture alone),
//   "pictureScale": 0.7        the picture's box as a fraction of the sprite's (default 1),
//   "tint": "#RRGGBB"          multiplies the picture's colours.
// The shape and label stay the fallback: when the font is missing or the SVG cannot be read, the
// sprite is drawn as a flat shape, with one warning naming it.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine::render {

enum class SpriteShape : uint8_t {
  Rect, RoundedRect, Circle, Ellipse, Triangle, Diamond, Hexagon, Star, Capsule, Arrow, Heart
};

enum class ShapeDirection : uint8_t { Up, Right, Down, Left };

enum class PictureKind : uint8_t { None, Emoji, Svg };

struct Sprite {
  std::string name;
  std::string set;  // the file it came from, without ".json"
  SpriteShape shape = SpriteShape::Rect;
  Color fill = Color::White();
  std::optional<Color> outline;
  float outlineWidth = 0.0f;  // pixels at native size
  float cornerRadius = 0.0f;  // pixels, rounded rects (kept in pixels when the sprite is stretched)
  ShapeDirection direction = ShapeDirection::Up;
  int starPoints = 5;
  std::string label;  // UTF-8 glyph or short text drawn centred; empty for none
  Color labelColor = Color::White();
  bool labelBold = true;
  float labelScale = 0.5f;
  Vector2 size{64.0f, 64.0f};  // native size in pixels
  float pixelsPerUnit = 100.0f;
  PictureKind picture = PictureKind::None;
  char32_t emoji = 0;
  std::string svgPath;  // resolved under the data folder
  bool pictureFrame = false;
  float pictureScale = 1.0f;
  Color pictureTint = Color::White();
  bool placeholder = false;  // the stand-in drawn for a missing name

  // Every pixel of its rectangle is solid: nothing drawn beneath it shows through.
  bool IsSolidRect() const {
    return shape == SpriteShape::Rect && cornerRadius <= 0.0f && fill.a >= 1.0f && picture == PictureKind::None &&
           label.empty() && (!outline || outline->a >= 1.0f);
  }
};

std::optional<SpriteShape> ParseSpriteShape(std::string_view text);

class SpriteLibrary : public EngineSystem {
 public:
  // Loads every data/sprites/*.json under the engine's data root, in file-name order.
  explicit SpriteLibrary(Engine& engine);
  // Loads the *.json files of another directory (tests).
  SpriteLibrary(Engine& engine, const std::string& directory);
  explicit SpriteLibrary(const std::string& directory);

  // Null when there is no such sprite (no log: for callers that have their own fallback).
  const Sprite* Find(std::string_view name) const;
  // The named sprite, or a magenta placeholder when it is missing; the first miss of each name
  // logs one error.
  const Sprite& Get(std::string_view name);
  // A sprite of one set (inline sprites of a label resolve in the label's own set).
  const Sprite* FindInSet(std::string_view set, std::string_view name) const;
  bool HasSet(std::string_view set) const;
  const Sprite& Placeholder() const { return placeholder_; }
  // The folder that "svg" paths are relative to (the data folder: the sprites folder's parent).
  const std::string& pictureRoot() const { return pictureRoot_; }
  void SetPictureRoot(std::string root) { pictureRoot_ = std::move(root); }

  // Reads one file; returns how many sprites it added. Bad files and entries are logged.
  int LoadFile(const std::string& path);
  // The same for a file's text; `path` names it and its stem is the sprites' set.
  int LoadText(std::string_view text, const std::string& path);
  void LoadDirectory(const std::string& directory);
  // Adds or replaces a sprite made in code (games' own generated sprites).
  const Sprite& Add(Sprite sprite);

  size_t size() const { return byName_.size(); }
  std::vector<std::string> Names() const;  // sorted

 private:
  std::deque<Sprite> storage_;  // stable addresses: draw items keep pointers for the frame
  std::unordered_map<std::string, Sprite*> byName_;
  std::unordered_set<std::string> sets_;
  std::unordered_set<std::string> reportedMissing_;
  Sprite placeholder_;
  std::string pictureRoot_;
};

// "U+1F4B0" or "1F4B0" as a code point; null when it is not a valid one.
std::optional<char32_t> ParseCodePoint(std::string_view text);
// `relative` under `root` when it is a plain relative path that stays inside it; null otherwise.
std::optional<std::string> PathUnder(const std::string& root, std::string_view relative);

}  // namespace engine::render
