#pragma once
// A label laid out into runs: each run is a piece of text in one colour (or an inline sprite) at
// an offset inside the label's rectangle. Built by the UI's text component, painted by the
// backend; a label that does not change keeps its layout, so it costs no glyph work.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine::render {

struct Sprite;

// Where a glyph cache last found a run's texture, so that a label which does not change skips the
// cache's hashing on every later frame. Only GlyphCache reads or writes it; it checks the whole key
// on every use, so a copied or changed layout never shows another run's text.
struct GlyphSlot {
  std::weak_ptr<const void> generation;  // the cache's generation it was found in
  void* entry = nullptr;                 // the cache's entry, alive while that generation is current
};

struct TextRun {
  std::string text;                // UTF-8; empty for an inline sprite
  const Sprite* sprite = nullptr;  // inline <sprite name="..."> (drawn at fontSize x fontSize)
  Color color = Color::White();
  Vector2 offset;                  // top-left of the run, pixels from the label rect's top-left
  float fontSize = 16.0f;          // pixels
  bool bold = false;
  float width = 0.0f;              // pixels, measured
};

struct TextLayout {
  std::vector<TextRun> runs;
  Vector2 size;  // extent of all runs, pixels
  // Painting's memo, one slot per run once painted; a layout is never changed once built.
  mutable std::vector<GlyphSlot> glyphs;
};

}  // namespace engine::render
