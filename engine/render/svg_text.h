#pragma once
// SVG text turned into pixels through SDL_image. Its reader keeps a small block of every document
// that gives the picture no size (no width and height, no viewBox, garbage) and never frees it;
// such text is refused here, before the reader sees it, so a failed picture costs nothing.
#include <SDL.h>

#include <string>
#include <string_view>

namespace engine::render {

// True when every <svg> element of the text, read as SDL_image's reader reads elements and
// attributes, gives the picture a size: a viewBox with a positive width and height, or both a
// positive width and height (plain numbers, or px, pt, pc, mm, cm or in); a width, height or
// viewBox given must be well formed and positive. Otherwise false with *why.
bool SvgTextHasSize(std::string_view text, std::string* why);

// The picture drawn to fit `width` x `height`, as SDL_image draws it; null with *error when the
// text has no size (above) or does not read.
SDL_Surface* RasterizeSvgText(std::string_view text, int width, int height, std::string* error);

}  // namespace engine::render
