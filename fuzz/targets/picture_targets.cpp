// What is drawn from text: the label markup and the SVG pictures. The markup's plain text is its
// spans' text; an SVG picture is drawn or refused, and a refused one leaves nothing allocated
// (the leak check of a fuzz run is the property).
#include "engine/render/svg_text.h"
#include "engine/ui/rich_text.h"
#include "fuzz/fuzz_target.h"

namespace fuzz {

int FuzzLabelMarkup(const uint8_t* data, size_t size) {
  const std::string_view markup = Text(data, size);
  std::string shown;
  for (const engine::ui::RichSpan& span : engine::ui::ParseRichText(markup)) {
    Check(!(span.IsSprite() && !span.text.empty()), "a span is both text and a picture");
    shown += span.text;
  }
  Check(shown == engine::ui::StripRichText(markup), "the plain text is not the spans' text");
  engine::ui::ParseMarkupColor(markup);
  return 0;
}

int FuzzSvgPictures(const uint8_t* data, size_t size) {
  std::string error;
  SDL_Surface* picture = engine::render::RasterizeSvgText(Text(data, size), 48, 48, &error);
  if (picture) {
    Check(picture->w >= 1 && picture->h >= 1, "an empty picture was drawn");
    SDL_FreeSurface(picture);
  } else {
    Check(!error.empty(), "a refused picture gives no reason");
  }
  return 0;
}

}  // namespace fuzz
