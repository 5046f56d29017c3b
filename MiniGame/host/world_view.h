#pragma once
// A physics game's level inside its rectangle on the game screen: the world's sprites seen through
// an orthographic view (orthographicSize half-heights, centred on x 0 and cameraY), and the mapping
// of pointer positions into that world. The game sits on a canvas above the home, so its world is
// drawn here rather than by a camera.
#include "engine/core/links.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace Communication {

class WorldView : public engine::ui::Graphic {
 public:
  engine::Ref<engine::GameObject> world;  // the root of what is drawn; the template sets it, always
  float orthographicSize = 5.0f;
  float cameraY = 0.0f;

  engine::Vector2 ScreenToWorld(engine::Vector2 screen) const;
  engine::Vector2 WorldToScreen(engine::Vector2 world) const;
  bool Contains(engine::Vector2 screen) const { return rect_.Contains(screen); }
  const engine::Rect& rect() const { return rect_; }

  void RequiredLinks(engine::LinkList& links) override { links.Add("world", world); }
  void AddDrawItems(const engine::ui::GraphicDrawContext& context, engine::render::DrawList& list) override;

 private:
  engine::render::CameraView View() const;
  engine::Rect rect_{0.0f, 120.0f, 540.0f, 720.0f};  // until first drawn: where the template puts it
};

}  // namespace Communication
