#pragma once
// The level's picture inside its rectangle on the game screen: the world's sprites and the drawn
// line seen through an orthographic view 12 units tall centred on the world's origin, and the
// mapping of pointer positions into that world. The game sits on a canvas above the home, so its
// world is drawn here rather than by a camera.
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace SaveTheDoggy {

class LevelView : public engine::ui::Graphic {
 public:
  static constexpr float kHalfHeight = 6.0f;

  // The root of what is drawn, set by the template: listed in RequiredLinks.
  engine::Ref<engine::GameObject> world;

  void RequiredLinks(engine::LinkList& links) override;

  engine::Vector2 ScreenToWorld(engine::Vector2 screen) const;
  engine::Vector2 WorldToScreen(engine::Vector2 world) const;
  bool Contains(engine::Vector2 screen) const { return rect_.Contains(screen); }
  const engine::Rect& rect() const { return rect_; }

  void AddDrawItems(const engine::ui::GraphicDrawContext& context, engine::render::DrawList& list) override;

 private:
  engine::render::CameraView View() const;
  engine::Rect rect_{0.0f, 120.0f, 540.0f, 720.0f};  // until first drawn: where the template puts it
};

}  // namespace SaveTheDoggy
