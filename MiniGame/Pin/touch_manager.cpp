/*
 * Turns mouse input into pulled pins and cut ropes while the game state is PLAYING. A press opens
 * a swipe, each later frame hands Hit the segment from the previous mouse point to the new one,
 * and a release closes it. oldMouse_ carries the end of one segment into the next, so the casts
 * join up without gaps. ShowTrail works apart from the casts: it ages and draws the points Update
 * collects.
 */
#include "MiniGame/Pin/touch_manager.h"

#include <algorithm>
#include <vector>

#include "MiniGame/Pin/game_manager.h"
#include "MiniGame/Pin/level_objects.h"
#include "MiniGame/Pin/level_view.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/line_renderer.h"

namespace Pin {

namespace {
constexpr float kSameSpot = 0.00001f;
}

void TouchManager::Update() {
  GameManager& g = *game;
  if (g.flow().gameState != GAMESTATE::PLAYING) return;
  auto& input = engine().Get<engine::Input>();
  const float dt = engine().time().deltaTime();
  const engine::Vector2 screen = input.mousePosition();
  const engine::Vector2 p = g.view->ScreenToWorld(screen);
  if (input.GetMouseButtonDown() && g.view->Contains(screen)) {
    points_.clear();
    cutOn_ = true;
    // Both ends start at the press, so the Hit call later in this same frame casts a zero-length
    // segment, not one from where the last swipe ended.
    oldMouse_ = currentMouse_ = p;
    // A tap is enough to pull a pin.
    auto hit = engine().Get<engine::physics2d::PhysicsWorld2D>().PointQuery(p);
    if (hit && hit->object && hit->object->CompareTag(Constants::TAG_STICKBARRIE))
      if (auto* pin = hit->object->GetComponentInParent<StickBarrier>()) pin->Pull();
  } else if (input.GetMouseButtonUp()) {
    if (g.canUseTrail) points_.clear();
    cutOn_ = false;
    // Returning here skips Hit, so the stretch up to the release point is not cast.
    ShowTrail(p, dt);
    return;
  }
  if (cutOn_) {
    currentMouse_ = p;
    Hit(oldMouse_, currentMouse_);
    oldMouse_ = currentMouse_;
    if (g.canUseTrail) points_.push_back({p, 0.0f});
  }
  ShowTrail(p, dt);
}

void TouchManager::Hit(engine::Vector2 from, engine::Vector2 to) {
  const engine::Vector2 d{to.x - from.x, to.y - from.y};
  const bool still = d.x * d.x + d.y * d.y <= kSameSpot * kSameSpot;
  auto& world = engine().Get<engine::physics2d::PhysicsWorld2D>();
  auto hit = world.SegmentCast(from, still ? from : to);
  if (!hit || !hit->object) return;  // only the first thing hit counts
  engine::GameObject* go = hit->object;
  if (go->CompareTag(kTagRope)) {
    if (auto* node = go->GetComponent<RopeNode>()) node->UnUseRope();
  } else if (go->CompareTag(Constants::TAG_STICKBARRIE)) {
    if (auto* pin = go->GetComponentInParent<StickBarrier>()) pin->Pull();
  }
}

void TouchManager::ShowTrail(engine::Vector2, float dt) {
  for (auto& t : points_) t.age += dt;
  // Points age in the frame that adds them: with trailTime 0.14 and 0.05 s frames, one is drawn at
  // 0.05 and 0.10, then dropped at 0.15.
  std::erase_if(points_, [this](const TrailPoint& t) { return t.age > trailTime; });
  std::vector<engine::Vector3> positions;
  for (const auto& t : points_) positions.push_back({t.p.x, t.p.y, -1.0f});
  trail->gameObject().SetActive(!positions.empty());
  trail->SetPositions(std::move(positions));
}

void TouchManager::RequiredLinks(engine::LinkList& links) {
  links.Add("game", game);
  links.Add("trail", trail);
}

}  // namespace Pin
