#include "tests/support/frame_picture.h"

#include "engine/render/font_library.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/render/renderer.h"

namespace test_support {

bool SaveFramePicture(GameDriver& driver, const std::string& fileName, std::string* error) {
  auto& renderer = driver.engine().Get<engine::render::Renderer>();
  return engine::render::SaveFramePng(renderer.lastFrame(), renderer.ClearColor(), renderer.ScreenSize(),
                                      driver.engine().Get<engine::render::FontLibrary>(), fileName, error);
}

}  // namespace test_support
