#pragma once
// A label: UTF-8 text in DejaVu Sans at a font size (canvas units), aligned in its rectangle,
// wrapped at word boundaries or left to overflow, with the markup of rich_text.h when rich text is
// on (with it off, the markup is shown as typed, as a player-chosen name must be).
//
// The laid-out runs are cached: measuring happens only when the text, font size, style, rectangle
// or screen scale change; a change of colour or fade recolours the cached runs.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"

namespace engine::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size > 0.0f ? size : 1.0f; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool richText() const { return richText_; }
  void SetRichText(bool on) { richText_ = on; }
  bool bold() const { return bold_; }
  void SetBold(bool on) { bold_ = on; }
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; }
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { lineSpacing_ = s; }
  // Inline <sprite name="..."> pictures are looked up in this set; empty: by their global name.
  const std::string& spriteSet() const { return spriteSet_; }
  void SetSpriteSet(std::string set) { spriteSet_ = std::move(set); }

  // What a reader sees: the markup stripped when rich text is on, else the text as typed.
  std::string PlainText() const;

  // The layout for a rectangle of `boxPixels` at `pixelsPerUnit` (cached).
  std::shared_ptr<const render::TextLayout> Layout(Vector2 boxPixels, float pixelsPerUnit, float groupAlpha);
  // How many times the runs were measured anew (the cache's misses).
  int layoutBuilds() const { return layoutBuilds_; }

  // Unwrapped width and the height at the current width, in local units.
  Vector2 PreferredSize() override;
  float preferredWidth() { return PreferredSize().x; }
  float preferredHeight() { return PreferredSize().y; }

  void AddDrawItems(const GraphicDrawContext& context, render::DrawList& list) override;

  struct Shaped;

 private:
  struct ShapeKey {
    std::string text;
    bool rich = true;
    bool bold = false;
    float fontPx = 0.0f;
    float boxW = 0.0f;
    float boxH = 0.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;
    float lineSpacing = 1.0f;
    std::string spriteSet;
    bool operator==(const ShapeKey&) const = default;
  };
  ShapeKey MakeKey(Vector2 boxPixels, float pixelsPerUnit) const;
  bool KeyMatches(const ShapeKey& key, Vector2 boxPixels, float pixelsPerUnit) const;
  std::unique_ptr<Shaped> Shape(const ShapeKey& key);

  std::string text_;
  float fontSize_ = 14.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  bool bold_ = false;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1.0f;
  std::string spriteSet_;

  std::optional<ShapeKey> shapeKey_;
  std::unique_ptr<Shaped> shaped_;
  std::optional<Color> layoutColor_;
  std::shared_ptr<const render::TextLayout> layout_;
  std::optional<ShapeKey> preferredKey_;
  Vector2 preferred_;
  int layoutBuilds_ = 0;
};

}  // namespace engine::ui
