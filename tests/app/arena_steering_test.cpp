// The arena as a player steers it (tests/app/scripts/arena_steering.txt): in every frame of the
// fight, read from what is drawn, both fighters stand inside the canvas and on the floor's drawn
// outline, the floor's near and far edges lie level, and the stick moves the hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/flow/battle_controller.h"
#include "battle/units/character_controller.h"
#include "battle/units/health_controller.h"
#include "engine/platform/input_script.h"
#include "engine/platform/script_player.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_geometry.h"
#include "engine/render/sprite_library.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"

namespace {

using engine::Vector2;

// Whether p lies inside the convex outline (either winding).
bool Inside(const std::vector<Vector2>& outline, Vector2 p) {
  // Zero until an edge decides a side; later edges that have a side must agree with it, which is
  // what lets either winding pass.
  int sign = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
    // The sign tells on which side of the edge a to b the point lies: for a (0, 0), b (10, 0) and
    // p (5, 3) it is 10 * 3 - 0 * 5 = 30, and for p (5, -3) it is -30.
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    // A point on the edge's line, or an edge of no length, has no side; skipping it counts the
    // border as inside, while the other edges still reject a point beyond the corner.
    if (std::fabs(cross) < 1e-3f) continue;
    const int s = cross > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

TEST(ArenaSteering, BothFightersStayOnTheDrawnFloorInViewAndTheFloorLiesLevel) {
  test_support::GameDriver driver;
  ASSERT_TRUE(test_support::BootGame(driver));
  const engine::InputScriptReading reading = engine::ReadInputScript(std::string(HT_SOURCE_DIR) + "/tests/app/scripts/arena_steering.txt");
  ASSERT_TRUE(reading.script) << reading.error;
  engine::ScriptPlayer player(driver.engine(), *reading.script, [](const std::string&, std::string*) { return true; });

  const engine::Color floorFill = driver.engine().Get<engine::render::SpriteLibrary>().Get("battle_floor").fill;
  const engine::render::ColorBytes floorBytes = engine::render::ToBytes(floorFill);
  int fightFrames = 0, failures = 0, firstFightFrame = -1;
  float heroStartX = 0.0f, heroFarthest = 0.0f;
  engine::FrameHooks hooks = player.Hooks();
  // The capture copies the player's own hook before this assignment replaces it; calling it first
  // keeps the player's work in each frame ahead of the checks.
  hooks.afterFrame = [&, after = hooks.afterFrame](int frame) {
    after(frame);
    auto* battle = driver.scene().FindObjectOfType<BattleController>();
    // Each fighter out of place adds one failure, so once four have been counted the remaining
    // frames are skipped, and they no longer count as fight frames either.
    if (!battle || !battle->IsRunning() || failures > 3) return;
    CharacterController* hero = battle->playerController();
    CharacterController* challenger = battle->challengerController();
    // Inside the lambda a failed ASSERT leaves only this frame's check; the run itself goes on.
    ASSERT_TRUE(hero && challenger);
    // Neither falls: the fight lasts the whole run, which is about the view, not the damage.
    for (CharacterController* unit : {hero, challenger})
      if (HealthController* health = unit->GetHealthController()) health->RegenMaxHp(1.0f);

    const engine::render::DrawList& drawn = driver.engine().Get<engine::render::Renderer>().lastFrame();
    const engine::render::DrawItem* floor = nullptr;
    for (const engine::render::DrawItem& item : drawn.Items())
      if (item.kind == engine::render::DrawKind::Triangles && engine::render::ToBytes(item.color).r == floorBytes.r &&
          engine::render::ToBytes(item.color).g == floorBytes.g && engine::render::ToBytes(item.color).b == floorBytes.b)
        floor = &item;
    ASSERT_NE(floor, nullptr) << "frame " << frame << ": the floor is drawn";
    // The fan's outline: its first point, then each triangle's second.
    std::vector<Vector2> outline{floor->points[0]};
    // A four-cornered fan is stored as p0 p1 p2, p0 p2 p3: the loop adds p1 and p2, and the last
    // point, p3, completes the four.
    for (size_t t = 0; t + 2 < floor->points.size(); t += 3) outline.push_back(floor->points[t + 1]);
    outline.push_back(floor->points.back());
    if (outline.size() == 4) {
      // Sorting works on a copy because Inside needs the corners in outline order. The two
      // smallest y values are the far edge, the two largest the near one.
      std::vector<Vector2> byHeight = outline;
      std::sort(byHeight.begin(), byHeight.end(), [](Vector2 a, Vector2 b) { return a.y < b.y; });
      EXPECT_NEAR(byHeight[0].y, byHeight[1].y, 1.0f) << "frame " << frame << ": the far edge lies level";
      EXPECT_NEAR(byHeight[2].y, byHeight[3].y, 1.0f) << "frame " << frame << ": the near edge lies level";
    }

    const engine::render::Camera* camera = nullptr;
    for (engine::render::Camera* c : driver.scene().FindObjectsOfType<engine::render::Camera>())
      if (c->IsMain()) camera = c;
    ASSERT_NE(camera, nullptr);
    const Vector2 screen = driver.engine().Get<engine::render::Renderer>().ScreenSize();
    for (CharacterController* unit : {hero, challenger}) {
      const engine::Vector3 at = camera->WorldToScreenPoint(unit->transform().position());
      const bool inCanvas = at.x >= 0 && at.y >= 0 && at.x < screen.x && at.y < screen.y;
      const bool onFloor = Inside(outline, {at.x, at.y});
      EXPECT_TRUE(inCanvas && onFloor) << "frame " << frame << ": " << unit->gameObject().name() << " at (" << at.x << ", "
                                       << at.y << ") " << (inCanvas ? "" : "off the canvas ") << (onFloor ? "" : "off the floor");
      failures += !(inCanvas && onFloor);
    }
    if (fightFrames++ == 0) {
      heroStartX = hero->transform().position().x;
      firstFightFrame = frame;
    }
    // Keeps the largest distance to either side, so a hero who walks back to the start still
    // counts as moved.
    heroFarthest = std::max(heroFarthest, std::fabs(hero->transform().position().x - heroStartX));
  };
  driver.host().Run(0, hooks);
  // At least 540 frames must have been checked, so a fight that ends early cannot pass on a few
  // good frames; the start frame reads -1 if no fight was seen.
  EXPECT_GE(fightFrames, 9 * 60) << "the fight ran through the three holds (from frame " << firstFightFrame << ")";
  EXPECT_GE(heroFarthest, 3.0f) << "the stick moves the hero";
}

}  // namespace
