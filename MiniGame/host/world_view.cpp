/*
 * Draws a separate world inside a UI rectangle and maps points between the screen and that world.
 * AddDrawItems stores the rectangle it is given, and View builds the camera from it, so drawing
 * and both conversions agree.
 */
#include "MiniGame/host/world_view.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/world_drawable.h"

namespace Communication {

engine::render::CameraView WorldView::View() const {
  engine::render::CameraView view;
  view.position = {0.0f, cameraY, -10.0f};
  view.orthographic = true;
  view.orthographicSize = orthographicSize;
  // At least 1 by 1, so a collapsed rectangle does not give the view a zero size.
  view.screen = {std::max(rect_.width, 1.0f), std::max(rect_.height, 1.0f)};
  return view;
}

engine::Vector2 WorldView::ScreenToWorld(engine::Vector2 s) const {
  // Depth 10 from a camera at z -10 lands on the plane z 0. With the default rectangle, screen
  // (270, 480) becomes (270, 360), the view's middle, and so world (0, cameraY).
  const engine::Vector3 w = View().ScreenToWorld({s.x - rect_.x, s.y - rect_.y, 10.0f});
  return {w.x, w.y};
}

engine::Vector2 WorldView::WorldToScreen(engine::Vector2 w) const {
  const engine::Vector3 s = View().WorldToScreen({w.x, w.y, 0.0f});
  return {s.x + rect_.x, s.y + rect_.y};
}

void WorldView::AddDrawItems(const engine::ui::GraphicDrawContext& context, engine::render::DrawList& list) {
  rect_ = context.base.rect;
  engine::render::DrawItem sky = context.base;
  sky.color = DrawColor(context.groupAlpha);
  list.Add(sky);
  // The world is a root object of its own: a scene change may remove it before the view.
  engine::GameObject* root = world.Get();
  if (!root) return;
  std::vector<engine::render::WorldDrawable*> drawables;
  for (auto* d : root->GetComponentsInChildren<engine::render::WorldDrawable>()) {
    d->drawnByCameras = false;  // drawn here only (the home's camera would paint it under the game)
    if (d->IsActiveAndEnabled()) drawables.push_back(d);
  }
  // Stable, so drawables with equal sortingOrder keep the order they were found in.
  std::stable_sort(drawables.begin(), drawables.end(),
                   [](const auto* a, const auto* b) { return a->sortingOrder < b->sortingOrder; });
  const engine::render::CameraView view = View();
  // Items are collected in the view's own coordinates first, then shifted, clipped and faded
  // below. They all take this graphic's layer and order, so the sort above survives only as their
  // order in the list.
  engine::render::DrawList local;
  for (auto* d : drawables) d->AddDrawItems(view, engine::render::DrawItem{}, local);
  for (engine::render::DrawItem item : local.Items()) {
    item.overlay = context.base.overlay;
    item.sortingLayer = context.base.sortingLayer;
    item.orderInLayer = context.base.orderInLayer;
    item.rect.x += rect_.x;
    item.rect.y += rect_.y;
    item.pivot += engine::Vector2{rect_.x, rect_.y};
    for (engine::Vector2& p : item.points) p += engine::Vector2{rect_.x, rect_.y};
    item.clipped = true;
    item.clip = rect_;
    item.color.a *= context.groupAlpha;
    list.Add(std::move(item));
  }
}

}  // namespace Communication
