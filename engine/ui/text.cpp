/*
 * Turns a label's string into positioned, coloured runs in two stages. Shape cuts the text into
 * pieces, breaks lines and aligns them without the label's colour; Layout keeps that result under
 * a key and colours a copy, so a fade never measures text again. The setters only store values, so
 * a change is noticed when the next call compares the key. PreferredSize calls Shape with a key of
 * its own and leaves the drawing cache alone.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/render/font_library.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"

namespace engine::ui {

// Positions and widths here are in pixels at the key's font size, so the result serves only the
// scale it was shaped for.
struct Text::Shaped {
  struct Run {
    render::TextRun run;              // colour filled in when recoloured
    std::optional<Color> markupColor;  // empty: the label's colour
  };
  std::vector<Run> runs;
  Vector2 size;
};

namespace {

// The smallest unit line breaking can move: a word with the spaces after it, a sprite, or a line
// break.
struct Atom {
  std::string text;
  const render::Sprite* sprite = nullptr;
  std::optional<Color> color;
  bool bold = false;
  float width = 0.0f;
  float trimmedWidth = 0.0f;  // without trailing spaces
  bool hardBreak = false;     // a line break, not a piece of text
};

// Points into the atom vector in Shape, which therefore must not grow once lines are being filled.
// The width leaves out the last piece's trailing spaces.
struct Line {
  std::vector<const Atom*> atoms;
  float width = 0.0f;
};

// Sprites never match, not even each other, because each needs a run of its own.
bool SameStyle(const Atom& a, const Atom& b) { return !a.sprite && !b.sprite && a.color == b.color && a.bold == b.bold; }

}  // namespace

Text::Text() = default;
Text::~Text() = default;

std::string Text::PlainText() const { return richText_ ? StripRichText(text_) : text_; }

// Every setting that changes the runs' shape belongs in the key. Colour stays out on purpose, as
// Layout handles it separately.
Text::ShapeKey Text::MakeKey(Vector2 boxPixels, float pixelsPerUnit) const {
  ShapeKey key;
  key.text = text_;
  key.rich = richText_;
  key.bold = bold_;
  key.fontPx = fontSize_ * pixelsPerUnit;
  key.boxW = boxPixels.x;
  key.boxH = boxPixels.y;
  key.alignment = alignment_;
  key.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
  key.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
  key.lineSpacing = lineSpacing_;
  key.spriteSet = spriteSet_;
  return key;
}

// Compares with the live settings instead of building a key, which would copy the strings on every
// draw. A field added to MakeKey must be added here too, or a stale layout is reused.
bool Text::KeyMatches(const ShapeKey& k, Vector2 boxPixels, float pixelsPerUnit) const {
  return k.fontPx == fontSize_ * pixelsPerUnit && k.boxW == boxPixels.x && k.boxH == boxPixels.y && k.rich == richText_ &&
         k.bold == bold_ && k.alignment == alignment_ && k.wrap == (horizontalOverflow_ == HorizontalWrapMode::Wrap) &&
         k.truncate == (verticalOverflow_ == VerticalWrapMode::Truncate) && k.lineSpacing == lineSpacing_ &&
         k.text == text_ && k.spriteSet == spriteSet_;
}

std::unique_ptr<Text::Shaped> Text::Shape(const ShapeKey& key) {
  auto& fonts = engine().Get<render::FontLibrary>();
  auto& sprites = engine().Get<render::SpriteLibrary>();
  const float fontPx = key.fontPx;

  std::vector<RichSpan> spans;
  if (key.rich) {
    spans = ParseRichText(key.text);
  } else {
    spans.push_back(RichSpan{key.text, {}, {}, false});
  }

  // A negative width means not measured yet; index 1 is bold. Each weight's space is measured at
  // most once per call.
  float spaceWidth[2] = {-1.0f, -1.0f};
  auto space = [&](bool bold) {
    float& w = spaceWidth[bold ? 1 : 0];
    if (w < 0.0f) w = fonts.Measure(" ", fontPx, bold).x;
    return w;
  };

  std::vector<Atom> atoms;
  auto flush = [&](std::string& piece, const RichSpan& span, bool bold) {
    if (piece.empty()) return;
    Atom atom;
    atom.color = span.color;
    atom.bold = bold;
    atom.width = fonts.Measure(piece, fontPx, bold).x;
    // For "ab  " the last non-space is at 1, so trailing is 4 - 2 = 2. A piece made only of spaces
    // counts all of them.
    size_t trailing = piece.size() - (piece.find_last_not_of(' ') == std::string::npos ? 0 : piece.find_last_not_of(' ') + 1);
    atom.trimmedWidth = std::max(0.0f, atom.width - space(bold) * static_cast<float>(trailing));
    atom.text = std::move(piece);
    // A moved-from string has unspecified contents, so it is cleared before the caller reuses it.
    piece.clear();
    atoms.push_back(std::move(atom));
  };
  for (const RichSpan& span : spans) {
    const bool bold = key.bold || span.bold;
    if (span.IsSprite()) {
      Atom atom;
      atom.sprite = key.spriteSet.empty() ? sprites.Find(span.spriteName) : sprites.FindInSet(key.spriteSet, span.spriteName);
      if (!atom.sprite) {
        LogError("Text '" + gameObject().name() + "': no sprite \"" + span.spriteName + "\"" +
                 (key.spriteSet.empty() ? std::string() : " in the set \"" + key.spriteSet + "\""));
        atom.sprite = &sprites.Placeholder();
      }
      atom.color = span.color;
      // A sprite takes a square of the font size and has no trailing spaces, so both widths agree.
      atom.width = atom.trimmedWidth = fontPx;
      atoms.push_back(std::move(atom));
      continue;
    }
    std::string piece;
    bool inSpaces = false;
    for (char ch : span.text) {
      if (ch == '\n') {
        flush(piece, span, bold);
        Atom br;
        br.hardBreak = true;
        atoms.push_back(std::move(br));
        inSpaces = false;
        continue;
      }
      if (ch == ' ') {
        // Spaces stay with the word before them: "a  b" gives "a  " and "b".
        inSpaces = true;
      } else if (inSpaces) {
        flush(piece, span, bold);
        inSpaces = false;
      }
      piece.push_back(ch);
    }
    flush(piece, span, bold);
  }

  // Greedy line breaking at piece boundaries.
  const bool wrap = key.wrap && key.boxW > 0.0f;
  // Starts with one line, so even an empty text is one line high.
  std::vector<Line> lines(1);
  float lineFull = 0.0f;  // width including the last piece's trailing spaces
  for (const Atom& atom : atoms) {
    Line& line = lines.back();
    if (atom.hardBreak) {
      lines.emplace_back();
      lineFull = 0.0f;
      continue;
    }
    // Trailing spaces may hang over the edge, so the trimmed width is tested: in a box of 100 with
    // 60 used, a word of 40 stays and one of 41 wraps. A word wider than the box stays on its
    // empty line. The 0.01 absorbs float rounding.
    if (wrap && !line.atoms.empty() && lineFull + atom.trimmedWidth > key.boxW + 0.01f) {
      lines.emplace_back();
      lineFull = 0.0f;
    }
    // Fetched again because emplace_back may have moved the lines and left the earlier reference
    // dangling.
    Line& target = lines.back();
    target.atoms.push_back(&atom);
    target.width = lineFull + atom.trimmedWidth;
    lineFull += atom.width;
  }

  const float lineHeight = fonts.LineHeight(fontPx) * key.lineSpacing;
  size_t shown = lines.size();
  if (key.truncate && key.boxH > 0.0f && lineHeight > 0.0f) {
    const auto fit = static_cast<size_t>((key.boxH + 0.01f) / lineHeight);
    shown = std::clamp<size_t>(fit, 1, lines.size());  // the first line always shows
  }

  auto shaped = std::make_unique<Shaped>();
  const float totalHeight = lineHeight * static_cast<float>(shown);
  // The spare height is negative when the text is taller than its box; middle alignment then
  // overflows equally above and below.
  const float top = (key.boxH - totalHeight) * AnchorFactorY(key.alignment);
  float widest = 0.0f;
  for (size_t li = 0; li < shown; ++li) {
    const Line& line = lines[li];
    widest = std::max(widest, line.width);
    float x = (key.boxW - line.width) * AnchorFactorX(key.alignment);
    const float y = top + lineHeight * static_cast<float>(li);
    for (size_t ai = 0; ai < line.atoms.size(); ++ai) {
      const Atom& atom = *line.atoms[ai];
      const bool last = ai + 1 == line.atoms.size();
      const float advance = last ? atom.trimmedWidth : atom.width;
      // Joins neighbours of one style into a single run. The ai > 0 test keeps a line's first
      // piece from joining the run of the line above.
      if (!atom.sprite && !shaped->runs.empty() && ai > 0 && SameStyle(*line.atoms[ai - 1], atom)) {
        auto& prev = shaped->runs.back().run;
        prev.text += atom.text;
        prev.width += advance;
        x += advance;
        continue;
      }
      Shaped::Run out;
      out.markupColor = atom.color;
      out.run.text = atom.sprite ? std::string() : atom.text;
      out.run.sprite = atom.sprite;
      out.run.offset = {x, atom.sprite ? y + (lineHeight - fontPx) * 0.5f : y};
      out.run.fontSize = fontPx;
      out.run.bold = atom.bold;
      out.run.width = advance;
      shaped->runs.push_back(std::move(out));
      x += advance;
    }
  }
  shaped->size = {widest, totalHeight};
  return shaped;
}

std::shared_ptr<const render::TextLayout> Text::Layout(Vector2 boxPixels, float pixelsPerUnit, float groupAlpha) {
  // Dropping layout_ after reshaping forces the colouring below to run even when the colour is
  // unchanged.
  if (!shapeKey_ || !KeyMatches(*shapeKey_, boxPixels, pixelsPerUnit)) {
    ShapeKey key = MakeKey(boxPixels, pixelsPerUnit);
    shaped_ = Shape(key);
    shapeKey_ = std::move(key);
    layout_.reset();
    ++layoutBuilds_;
  }
  const Color base = DrawColor(groupAlpha);
  // Builds a new object instead of recolouring in place, since callers may still hold the previous
  // one.
  if (!layout_ || !layoutColor_ || !(*layoutColor_ == base)) {
    auto layout = std::make_shared<render::TextLayout>();
    layout->runs.reserve(shaped_->runs.size());
    for (const Shaped::Run& r : shaped_->runs) {
      render::TextRun run = r.run;
      if (r.markupColor) {
        const Color m = *r.markupColor;
        // Markup replaces the label's colour but still fades with it: alpha 0.5 under a base of
        // 0.5 gives 0.25.
        run.color = {m.r, m.g, m.b, m.a * base.a};
      } else {
        run.color = run.sprite ? Color(1.0f, 1.0f, 1.0f, base.a) : base;
      }
      layout->runs.push_back(std::move(run));
    }
    layout->size = shaped_->size;
    layout_ = std::move(layout);
    layoutColor_ = base;
  }
  return layout_;
}

// Shapes twice at scale 1, where pixels equal local units: unwrapped for the width, then wrapped
// at the current width for the height. The key stored is the unmodified one, because KeyMatches
// compares it with the live settings.
Vector2 Text::PreferredSize() {
  const float width = rectTransform().rect().width;
  if (preferredKey_ && KeyMatches(*preferredKey_, {width, 0.0f}, 1.0f)) return preferred_;
  ShapeKey key = MakeKey({width, 0.0f}, 1.0f);
  ShapeKey unwrapped = key;
  unwrapped.wrap = false;
  unwrapped.truncate = false;
  unwrapped.boxW = 0.0f;
  const float w = Shape(unwrapped)->size.x;
  ShapeKey wrapped = key;
  wrapped.truncate = false;
  const float h = Shape(wrapped)->size.y;
  preferred_ = {w, h};
  preferredKey_ = std::move(key);
  return preferred_;
}

void Text::AddDrawItems(const GraphicDrawContext& context, render::DrawList& list) {
  if (text_.empty()) return;
  const Color c = DrawColor(context.groupAlpha);
  if (c.a <= 0.0f) return;
  render::DrawItem item = context.base;
  item.kind = render::DrawKind::Text;
  // White, because the runs already carry the label's colour and fade.
  item.color = Color::White();
  item.text = Layout({item.rect.width, item.rect.height}, context.pixelsPerUnit.y, context.groupAlpha);
  list.Add(std::move(item));
}

}  // namespace engine::ui
