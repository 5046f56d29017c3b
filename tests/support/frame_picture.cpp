/*
 * Checks the last drawn frame against a stored reference picture and measures average colours on
 * it. The comparison and the colour readings both go through Paint, which repaints the renderer's
 * last frame on an offscreen canvas, so the caller must have drawn the state it wants to check. A
 * mismatch leaves this run's picture beside the test binary, and an environment variable turns the
 * comparison into writing the reference. The comparison reports trouble as a failed assertion,
 * while the colour readings throw.
 */
#include "tests/support/frame_picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "engine/render/font_library.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace test_support {

namespace {

namespace fs = std::filesystem;

// Lets unique_ptr release surfaces through SDL. The deleter is not run for a null pointer, so a
// failed load or conversion needs no special case.
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Expects 32-bit pixels and coordinates inside the surface; neither is checked here. The pitch is
// a row's length in bytes and may include padding, so the row is found in bytes and only then
// indexed by pixel.
uint32_t PixelAt(const SDL_Surface& s, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(s.pixels) + static_cast<ptrdiff_t>(y) * s.pitch;
  return reinterpret_cast<const uint32_t*>(row)[x] & 0x00FFFFFFu;  // opaque: alpha is not compared
}

// Draws no new frame. A null result means that the canvas could not be created, and callers then
// report the error text.
std::unique_ptr<engine::render::OffscreenCanvas> Paint(engine::Engine& engine, std::string* error) {
  auto& renderer = engine.Get<engine::render::Renderer>();
  const engine::Vector2 size = renderer.ScreenSize();
  auto canvas = engine::render::OffscreenCanvas::Create(static_cast<int>(size.x), static_cast<int>(size.y),
                                                        engine.Get<engine::render::FontLibrary>(), error);
  if (canvas) canvas->Paint(renderer.lastFrame(), renderer.ClearColor());
  return canvas;
}

fs::path BesideTheTestBinary(const std::string& fileName) {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // The link to the running program exists on Linux; where it cannot be read, the current folder
  // is used instead of throwing.
  return (ec ? fs::current_path() : exe.parent_path()) / fileName;
}

bool Updating() {
  const char* update = std::getenv("HT_UPDATE_GOLDEN");
  // Only the exact value "1" counts, so an empty variable or "true" still compares.
  return update && std::string(update) == "1";
}

}  // namespace

::testing::AssertionResult FrameMatchesReference(GameDriver& driver, const std::string& reference) {
  return FrameMatchesReference(driver.engine(), reference);
}

::testing::AssertionResult FrameMatchesReference(engine::Engine& engine, const std::string& reference) {
  std::string error;
  auto canvas = Paint(engine, &error);
  if (!canvas) return ::testing::AssertionFailure() << "cannot paint the frame: " << error;
  const fs::path golden = fs::path(HT_SOURCE_DIR) / reference;

  // Comes before the load, so a reference that does not exist yet can be created. Nothing is
  // compared in this mode.
  if (Updating()) {
    fs::create_directories(golden.parent_path());
    if (!canvas->SavePng(golden.string(), &error)) return ::testing::AssertionFailure() << error;
    std::printf("reference written: %s (look at it before committing)\n", golden.string().c_str());
    return ::testing::AssertionSuccess();
  }

  Surface loaded(IMG_Load(golden.string().c_str()));
  if (!loaded)
    return ::testing::AssertionFailure() << "cannot read the reference " << golden << ": " << IMG_GetError()
                                         << " (tools/update_golden writes it)";
  // A PNG can load in other pixel layouts. This format holds each pixel in 32 bits with red, green
  // and blue in the low 24, as PixelAt reads them.
  Surface expected(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB888, 0));
  const SDL_Surface& actual = canvas->surface();
  const fs::path written = BesideTheTestBinary(golden.stem().string() + "_actual.png");
  // The sizes must agree before the loop, which walks the frame's width and height over both
  // surfaces. A failed conversion is reported as 0x0.
  if (!expected || expected->w != actual.w || expected->h != actual.h) {
    canvas->SavePng(written.string(), &error);
    return ::testing::AssertionFailure() << "the reference " << golden << " is " << (expected ? expected->w : 0) << "x"
                                         << (expected ? expected->h : 0) << ", the frame " << actual.w << "x"
                                         << actual.h << "; this run's picture is at " << written;
  }
  // The box starts inside out, so the first differing pixel sets all four sides. Differences at
  // (3,5) and (7,2) give x 3..7, y 2..5.
  int differing = 0, left = actual.w, top = actual.h, right = -1, bottom = -1;
  for (int y = 0; y < actual.h; ++y)
    for (int x = 0; x < actual.w; ++x)
      if (PixelAt(*expected, x, y) != PixelAt(actual, x, y)) {
        ++differing;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (differing == 0) return ::testing::AssertionSuccess();
  canvas->SavePng(written.string(), &error);
  return ::testing::AssertionFailure() << differing << " pixels differ from " << golden << ", within x " << left
                                       << ".." << right << ", y " << top << ".." << bottom
                                       << "; this run's picture is at " << written;
}

engine::Color RegionColour(GameDriver& driver, engine::Rect screen) {
  std::string error;
  auto canvas = Paint(driver.engine(), &error);
  if (!canvas) throw std::runtime_error("RegionColour: cannot paint the frame: " + error);
  const SDL_Surface& s = canvas->surface();
  // Rounding outward takes in each pixel that the region touches, and the right and bottom ends
  // are exclusive. With x 10.4 and width 2.2 the columns are 10, 11 and 12.
  const int x0 = std::clamp(static_cast<int>(std::floor(screen.x)), 0, s.w);
  const int y0 = std::clamp(static_cast<int>(std::floor(screen.y)), 0, s.h);
  const int x1 = std::clamp(static_cast<int>(std::ceil(screen.x + screen.width)), 0, s.w);
  const int y1 = std::clamp(static_cast<int>(std::ceil(screen.y + screen.height)), 0, s.h);
  // Also keeps the pixel count below from being zero when it divides the sums.
  if (x1 <= x0 || y1 <= y0) throw std::runtime_error("RegionColour: the region is off the screen");
  double r = 0, g = 0, b = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint32_t p = PixelAt(s, x, y);
      r += (p >> 16) & 0xFF;
      g += (p >> 8) & 0xFF;
      b += p & 0xFF;
    }
  // Brings the sums to an average from 0 to 1: four pixels with red 255 sum to 1020, and 255 * 2 *
  // 2 is 1020, which gives 1.
  const double n = 255.0 * (x1 - x0) * (y1 - y0);
  return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n), 1.0f};
}

engine::Color WidgetColour(GameDriver& driver, std::string_view path) {
  auto* rect = driver.Get(path).GetComponent<engine::ui::RectTransform>();
  if (!rect) throw std::runtime_error("WidgetColour: '" + std::string(path) + "' is not a UI element");
  // The rectangle is read after a layout pass, but the colours still come from the last frame
  // drawn.
  driver.engine().Get<engine::ui::UiSystem>().UpdateLayout();
  const engine::Rect r = rect->ScreenRect();
  // Takes the middle half in each direction, which keeps the edges out of the average. A 100 x 40
  // widget at (20,10) is read at (45,20), 50 x 20.
  return RegionColour(driver, engine::Rect(r.x + r.width / 4.0f, r.y + r.height / 4.0f, r.width / 2.0f, r.height / 2.0f));
}

// Each channel must be within the tolerance by itself, with the limit included; alpha is ignored.
bool NearColour(engine::Color a, engine::Color b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Uses the file name as given and does not place the picture beside the test binary.
bool SaveFramePicture(GameDriver& driver, const std::string& fileName, std::string* error) {
  auto& renderer = driver.engine().Get<engine::render::Renderer>();
  return engine::render::SaveFramePng(renderer.lastFrame(), renderer.ClearColor(), renderer.ScreenSize(),
                                      driver.engine().Get<engine::render::FontLibrary>(), fileName, error);
}

}  // namespace test_support
