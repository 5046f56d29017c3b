/*
 * Turns the block's state into boxes, once for the picture and once for finding the cube under a
 * point. BuildBoxes serves both: AddDrawItems asks it for colours, arrows and sparks, CubeAt for
 * bare boxes of cubes at home. The rectangle stored by the last draw ties the two together, so a
 * pointer is tested against the place where the block was drawn. Hover is refreshed in each
 * Update, while a tap needs a press and a release that agree.
 */
#include "MiniGame/TapMaster/cube_view.h"

#include "MiniGame/TapMaster/camera_controller.h"
#include "MiniGame/TapMaster/cube_ctrl.h"
#include "engine/core/engine.h"
#include "engine/core/links.h"
#include "engine/input/input.h"

namespace TapMaster {

namespace {

using engine::Vector3;
using engine::render::Quad3D;

Vector3 ToVector(GridStep s) { return {static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.z)}; }

// The arrow on one face around the arrow's axis: a shaft and a head, lifted off the face a little.
void AddArrow(std::vector<Quad3D>& quads, Vector3 centre, float half, Vector3 normal, Vector3 dir, engine::Color color) {
  // Both inputs are unit vectors at right angles, so the cross product is a unit vector lying in
  // the face, across the arrow.
  const Vector3 side = Vector3::Cross(normal, dir);
  const Vector3 c = centre + normal * (half * 1.02f);
  const float s = half * 2.0f;
  // Lengths are shares of the cube's side: at 0.44 the tail lies 0.141 behind the centre and the
  // tip 0.158 ahead.
  const Vector3 tail = c - dir * (0.32f * s), neck = c + dir * (0.02f * s), tip = c + dir * (0.36f * s);
  const Vector3 w = side * (0.08f * s), head = side * (0.24f * s);
  quads.push_back({{tail - w, neck - w, neck + w, tail + w}, normal, color});
  // The head is a triangle given as a quad, with the tip used twice.
  quads.push_back({{neck - head, tip, tip, neck + head}, normal, color});
}

}  // namespace

engine::render::CameraView CubeView::ViewOfRect() const {
  // A side is never below one pixel, so an empty rectangle gives the camera no zero size.
  const engine::Vector2 size{rect_.width > 1.0f ? rect_.width : 1.0f, rect_.height > 1.0f ? rect_.height : 1.0f};
  return cameraController->View(size);
}

// The two lists run in step: ids[i] names the cube of boxes[i], and a spark carries -1.
void CubeView::BuildBoxes(std::vector<engine::render::Box3D>& boxes, std::vector<int>& ids, bool pictures,
                          bool homeOnly) const {
  boxes.clear();
  ids.clear();
  const CubeCtrl* cubes = cubeCtrl.Get();
  const float size = cubes->cubeSize;
  for (const Cube& cube : cubes->block().cubes()) {
    if (!cubes->CubeShown(cube.ID) || (homeOnly && cube.state != CubeState::Home)) continue;
    engine::render::Box3D box;
    box.centre = cubes->CubePosition(cube.ID);
    box.size = {size, size, size};
    if (pictures) {
      box.faceColors.fill(cube.ID == hovered_ ? hoverColor : cubeColor);
      // Whole-number components make the exact test against zero below reliable: for an arrow
      // along x, the two x normals give 1 and -1 and the other four give 0.
      const Vector3 dir = ToVector(DirectionVector(cube.direction));
      // The two faces the arrow runs through stay bare; the four around it show it.
      for (const Vector3 normal : {Vector3{1, 0, 0}, Vector3{-1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, -1, 0},
                                   Vector3{0, 0, 1}, Vector3{0, 0, -1}})
        if (Vector3::Dot(normal, dir) == 0.0f) AddArrow(box.quads, box.centre, size * 0.5f, normal, dir, arrowColor);
    }
    boxes.push_back(std::move(box));
    ids.push_back(cube.ID);
  }
  // A pick stops here, so sparks can never be hit.
  if (!pictures) return;
  // A spelled cube bursts into eight sparks that fly apart and shrink away.
  for (const CubeCtrl::HideFx& fx : cubes->hideFx()) {
    const float k = cubes->HideFxProgress(fx);
    // A finished burst may still be in the list; it is not drawn.
    if (k >= 1.0f) continue;
    for (int corner = 0; corner < 8; ++corner) {
      // Each bit of the corner number picks the sign on one axis: corner 5 has bits 1 and 4 set,
      // which gives +x, -y, +z.
      const Vector3 out = Vector3{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f}.Normalized();
      engine::render::Box3D spark;
      // Halfway through, at k = 0.5, a spark is 1.3 cube sides out and 0.2 of a side wide.
      spark.centre = fx.at + out * (size * (0.3f + 2.0f * k));
      const float side = size * 0.4f * (1.0f - k);
      spark.size = {side, side, side};
      spark.faceColors.fill(sparkColor);
      boxes.push_back(std::move(spark));
      ids.push_back(-1);
    }
  }
}

void CubeView::AddDrawItems(const engine::ui::GraphicDrawContext& context, engine::render::DrawList& list) {
  // Stored before anything is built, because ViewOfRect and the pointer tests read it.
  rect_ = context.base.rect;
  std::vector<engine::render::Box3D> boxes;
  std::vector<int> ids;
  BuildBoxes(boxes, ids, /*pictures=*/true, /*homeOnly=*/false);
  engine::render::DrawItem base = context.base;
  base.color = DrawColor(context.groupAlpha);
  engine::render::AddBoxes(ViewOfRect(), boxes, {}, {rect_.x, rect_.y}, base, list);
}

int CubeView::CubeAt(engine::Vector2 screen) const {
  if (!rect_.Contains(screen)) return -1;
  std::vector<engine::render::Box3D> boxes;
  std::vector<int> ids;
  BuildBoxes(boxes, ids, /*pictures=*/false, /*homeOnly=*/true);
  // The view knows only the rectangle's size, so its corner is taken off the point first. The hit
  // is an index into the boxes, not a cube: with cube 1 of 0, 1, 2 in flight, index 1 means cube
  // 2.
  const int hit = engine::render::PickBox(engine::render::ViewRay(ViewOfRect(), {screen.x - rect_.x, screen.y - rect_.y}), boxes);
  return hit < 0 ? -1 : ids[static_cast<size_t>(hit)];
}

engine::Vector2 CubeView::ScreenPointOf(int id) const {
  const Vector3 s = ViewOfRect().WorldToScreen(cubeCtrl->CubePosition(id));
  return {s.x + rect_.x, s.y + rect_.y};
}

void CubeView::OnPointerDown(engine::ui::PointerEventData& data) { pressed_ = CubeAt(data.position); }

void CubeView::OnPointerUp(engine::ui::PointerEventData& data) {
  const int released = CubeAt(data.position);
  const int pressed = pressed_;
  // Cleared on each release, matching or not, so one press gives at most one tap.
  pressed_ = -1;
  if (pressed >= 0 && released == pressed) cubeCtrl->TapCube(pressed);
}

void CubeView::Update() { hovered_ = CubeAt(engine().Get<engine::Input>().mousePosition()); }

void CubeView::RequiredLinks(engine::LinkList& links) {
  links.Add("cubeCtrl", cubeCtrl);
  links.Add("cameraController", cameraController);
}

}  // namespace TapMaster
