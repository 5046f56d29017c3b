#pragma once
// The block's picture inside its rectangle on the game screen, and the pointer on the cubes: a
// press and release on the same cube taps it; the cube under the pointer shows red.
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/render/box_drawing.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"

namespace TapMaster {

class CameraController;
class CubeCtrl;

class CubeView : public engine::ui::Graphic, public engine::ui::IPointerDownHandler, public engine::ui::IPointerUpHandler {
 public:
  // Set by the template, always: checked once when it is built, then used as they are.
  engine::Ref<CubeCtrl> cubeCtrl;
  engine::Ref<CameraController> cameraController;
  engine::Color cubeColor = engine::Color::White();
  engine::Color hoverColor{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Color arrowColor = engine::Color::FromBytes(40, 52, 92);
  engine::Color sparkColor = engine::Color::FromBytes(255, 196, 64);

  // The cube seen at a screen point, or -1.
  int CubeAt(engine::Vector2 screen) const;
  // Where the centre of cube `id` is on the screen, as last drawn.
  engine::Vector2 ScreenPointOf(int id) const;
  int hovered() const { return hovered_; }

  // The boxes of the cubes drawn now, with their arrows when `pictures`; only those at home when
  // `homeOnly` (a flying cube has no collider and takes no tap).
  void BuildBoxes(std::vector<engine::render::Box3D>& boxes, std::vector<int>& ids, bool pictures, bool homeOnly) const;

  void AddDrawItems(const engine::ui::GraphicDrawContext& context, engine::render::DrawList& list) override;
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;

  void RequiredLinks(engine::LinkList& links) override;

 protected:
  void Update() override;

 private:
  engine::render::CameraView ViewOfRect() const;

  engine::Rect rect_;  // where the view was last drawn, screen pixels
  int pressed_ = -1;
  int hovered_ = -1;
};

}  // namespace TapMaster
