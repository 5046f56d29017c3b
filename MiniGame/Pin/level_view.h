#pragma once
// The level's picture inside its rectangle on the game screen: the world's sprites seen through
// the game's orthographic camera (size 5, centred on the origin until the end's zoom moves it),
// the mapping of pointer positions into that world, and the camera's rectangle in the world,
// which decides when a pin has left the screen. The game sits on a canvas above the home, so its
// world is drawn here rather than by a camera.
#include "MiniGame/Pin/pin_rules.h"
#include "engine/core/links.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace Pin {

class LevelView : public engine::ui::Graphic {
 public:
  static constexpr float kOrthographicSize = 5.0f;

  engine::Ref<engine::GameObject> world;  // the root of what is drawn; the template sets it, always
  float orthographicSize = kOrthographicSize;
  float cameraY = 0.0f;

  engine::Vector2 ScreenToWorld(engine::Vector2 screen) const;
  engine::Vector2 WorldToScreen(engine::Vector2 world) const;
  bool Contains(engine::Vector2 screen) const { return rect_.Contains(screen); }
  const engine::Rect& rect() const { return rect_; }
  Rect2 CameraRect() const;

  void RequiredLinks(engine::LinkList& links) override { links.Add("world", world); }
  void AddDrawItems(const engine::ui::GraphicDrawContext& context, engine::render::DrawList& list) override;

 private:
  engine::render::CameraView View() const;
  engine::Rect rect_{0.0f, 120.0f, 540.0f, 720.0f};  // until first drawn: where the template puts it
};

}  // namespace Pin
