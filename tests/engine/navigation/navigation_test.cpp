// The navigation grid on its own: A* paths, obstacles switched on and off, and the agent that
// walks a path at its speed facing where it goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_grid.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation_world.h"
#include "engine/platform/headless_host.h"

namespace {

using engine::Vector3;
using namespace engine::navigation;

// Rows from z = 0 up; '#' blocked, 'S' start ('s' on a blocked cell), 'G' goal, anything else free.
struct Map {
  // Cells are 1 wide with the origin at zero, so column and row in the text are the cell's x and
  // z.
  NavGrid grid;
  GridCell start;
  GridCell goal;
};

// The first row sets the width, so there must be at least one row and the rows should be equally
// long.
Map ReadMap(const std::vector<std::string>& rows) {
  Map map;
  map.grid = NavGrid({0, 0, 0}, static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 1.0f);
  for (int z = 0; z < static_cast<int>(rows.size()); ++z)
    for (int x = 0; x < static_cast<int>(rows[z].size()); ++x) {
      const char c = rows[z][x];
      // An 's' has to pass both this test and the next: it blocks its cell and is the start as
      // well.
      if (c == '#' || c == 's') map.grid.AddBlocker({x, z});
      if (c == 'S' || c == 's') map.start = {x, z};
      if (c == 'G') map.goal = {x, z};
    }
  return map;
}

// Adds up the steps from the cells alone, so the expected cost does not lean on any figure from
// the path finder. A path of one cell costs 0.
float PathCost(const GridPath& path) {
  float cost = 0.0f;
  for (size_t i = 1; i < path.cells.size(); ++i) {
    const bool diagonal = path.cells[i].x != path.cells[i - 1].x && path.cells[i].z != path.cells[i - 1].z;
    cost += diagonal ? 1.41421356f : 1.0f;
  }
  return cost;
}

// When complete is false, end is the reachable cell where the path should stop, and cost is the
// cost of getting there.
struct PathCase {
  const char* what;
  std::vector<std::string> rows;
  bool complete;
  GridCell end;
  float cost;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PathCase.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.what; }

class GridPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(GridPathTest, FindsTheCheapestWalkOrTheNearestReachableCell) {
  const PathCase& c = GetParam();
  const Map map = ReadMap(c.rows);
  const GridPath path = FindPath(map.grid, map.start, map.goal);
  // Must be an ASSERT: front() and back() below are undefined on an empty vector.
  ASSERT_FALSE(path.cells.empty());
  EXPECT_EQ(path.cells.front(), map.start);
  EXPECT_EQ(path.complete, c.complete);
  EXPECT_EQ(path.cells.back(), c.end);
  // Cost is compared rather than the list of cells, because several walks can tie. In "diagonal"
  // the one straight step may come before, between or after the two diagonal ones, and each order
  // costs 3.828.
  EXPECT_NEAR(PathCost(path), c.cost, 1e-4f);
  for (size_t i = 0; i < path.cells.size(); ++i) {
    const GridCell cell = path.cells[i];
    // The start may itself be blocked, as in "start inside an obstacle", so only the cells after
    // it must be walkable.
    if (i == 0) continue;
    EXPECT_TRUE(map.grid.Walkable(cell)) << c.what << ": through a blocked cell";
    const GridCell before = path.cells[i - 1];
    EXPECT_LE(std::abs(cell.x - before.x), 1);
    EXPECT_LE(std::abs(cell.z - before.z), 1);
    if (cell.x != before.x && cell.z != before.z) {
      // A diagonal step needs both cells beside it free: (0,0) to (1,1) needs (1,0) and (0,1).
      EXPECT_TRUE(map.grid.Walkable({cell.x, before.z}) && map.grid.Walkable({before.x, cell.z}))
          << c.what << ": cut a corner at " << cell.x << "," << cell.z;
    }
  }
}

// In "around a wall" only row 2 is open at x = 2. The walk goes diagonally to (1,1), straight to
// (1,2), (2,2), (3,2) and (3,1), then diagonally to (4,0): four straight steps and two diagonals.
// Stepping from (1,1) to (2,2) would save some, but it cuts the corner of the blocked (2,1).
INSTANTIATE_TEST_SUITE_P(
    Maps, GridPathTest,
    ::testing::Values(
        PathCase{"straight", {"S...G"}, true, {4, 0}, 4.0f},
        PathCase{"diagonal", {"S...", "....", "...G"}, true, {3, 2}, 1.0f + 2 * 1.41421356f},
        PathCase{"around a wall", {"S.#.G", "..#..", "....."}, true, {4, 0}, 4.0f + 2 * 1.41421356f},
        // The gap is diagonal only: squeezing between the two blocked corners is not allowed.
        PathCase{"no corner cutting", {"S#...", "#....", "....G"}, false, {0, 0}, 0.0f},
        PathCase{"goal inside a wall", {"S..###", "...#G#", "...###"}, false, {2, 1}, 1.0f + 1.41421356f},
        PathCase{"goal walled off", {"S.#G", "..#.", "..#."}, false, {1, 0}, 1.0f},
        PathCase{"start inside an obstacle", {"#s#.G", "#.#..", "#...."}, true, {4, 0}, 5.0f + 1.41421356f}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in test names, so spaces are
      // replaced; the names must also differ from each other.
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST(GridPath, AStartOutsideTheGridHasNoPath) {
  const NavGrid grid({0, 0, 0}, 4, 4, 1.0f);
  EXPECT_TRUE(FindPath(grid, {-1, 0}, {3, 3}).cells.empty());
  EXPECT_TRUE(FindPath(grid, {0, 4}, {3, 3}).cells.empty());
}

TEST(NavGridCells, PointsMapToCellsAndRectanglesCoverWhatTheyOverlap) {
  const NavGrid grid({-5, 0, -5}, 20, 20, 0.5f);
  EXPECT_EQ(grid.CellAt({-5, 0, -5}), (GridCell{0, 0}));
  // (0.1 + 5) / 0.5 = 10.2 gives column 10, and (0.6 + 5) / 0.5 = 11.2 gives row 11.
  EXPECT_EQ(grid.CellAt({0.1f, 0, 0.6f}), (GridCell{10, 11}));
  EXPECT_EQ(grid.CellAt({100, 0, -100}), (GridCell{19, 0}));  // off the grid: the nearest edge cell
  EXPECT_NEAR(grid.CellCentre({10, 11}).x, 0.25f, 1e-6f);
  EXPECT_NEAR(grid.CellCentre({10, 11}).z, 0.75f, 1e-6f);
  // A 1 x 0.5 box from (0, 0) to (1, 0.5): two cells; its edges on cell borders take no more.
  const auto cells = grid.CellsOverlapping({0, 0, 0}, {1, 0, 0.5f});
  EXPECT_EQ(cells, (std::vector<GridCell>{{10, 10}, {11, 10}}));
  // Past the edge of the grid it is clipped.
  EXPECT_EQ(grid.CellsOverlapping({4.6f, 0, 4.6f}, {9, 0, 9}).size(), 1u);
}

class NavigationTest : public ::testing::Test {
 protected:
  // 20 by 10 cells of 0.5 make a floor 10 long in x and 5 deep in z. The members are built before
  // this body runs, so the engine is ready.
  NavigationTest() { world().Bake({0, 0, 0}, 20, 10, 0.5f); }

  NavigationWorld& world() { return engine.Get<NavigationWorld>(); }
  // size is the full extent: 1 wide at x = 5 covers 4.5 to 5.5.
  NavObstacle& Obstacle(Vector3 at, Vector3 size) {
    engine::GameObject& go = engine.scene().CreateObject("Obstacle");
    go.transform().SetPosition(at);
    auto& obstacle = go.AddComponent<NavObstacle>();
    obstacle.size = size;
    // Enabled already: carve again where it was put.
    obstacle.SetEnabled(false);
    obstacle.SetEnabled(true);
    return obstacle;
  }
  // Runs a frame for the whole engine before returning, so agents that already have a destination
  // walk on meanwhile. To compare agents, make them all first and then send them off.
  NavAgent& Agent(Vector3 at, float speed) {
    engine::GameObject& go = engine.scene().CreateObject("Agent");
    go.transform().SetPosition(at);
    auto& agent = go.AddComponent<NavAgent>();
    agent.speed = speed;
    host.Step();
    return agent;
  }
  bool Free(Vector3 at) { return world().grid().Walkable(world().grid().CellAt(at)); }

  engine::Engine engine;
  // Holds on to the engine, so it has to be declared after it. At 0.02 s a frame, 50 steps are one
  // second.
  engine::HeadlessHost host{engine, 0.02f};
};

TEST_F(NavigationTest, AnObstacleBlocksItsCellsOnlyWhileEnabledAndOverlapsCount) {
  NavObstacle& a = Obstacle({5, 0, 2.5f}, {1, 1, 1});
  NavObstacle& b = Obstacle({5.5f, 0, 2.5f}, {1, 1, 1});
  EXPECT_EQ(a.carved().size(), 4u);
  EXPECT_FALSE(Free({4.75f, 0, 2.25f}));
  EXPECT_FALSE(Free({5.25f, 0, 2.25f}));  // under both
  a.SetEnabled(false);
  EXPECT_TRUE(Free({4.75f, 0, 2.25f}));
  EXPECT_FALSE(Free({5.25f, 0, 2.25f}));  // still under b
  b.gameObject().SetActive(false);
  EXPECT_TRUE(Free({5.25f, 0, 2.25f}));
  // A new bake keeps the enabled obstacles, and switching one off then frees only the new grid.
  a.SetEnabled(true);
  world().Bake({0, 0, 0}, 20, 10, 0.5f);
  EXPECT_FALSE(Free({4.75f, 0, 2.25f}));
  a.SetEnabled(false);
  EXPECT_TRUE(Free({4.75f, 0, 2.25f}));
  // Looks at the count itself: the new bake must have added a once, and switching it off must take
  // away exactly that one.
  EXPECT_EQ(world().grid().Blockers(world().grid().CellAt({4.75f, 0, 2.25f})), 0);
}

TEST_F(NavigationTest, TheAgentWalksAtItsSpeedFacingWhereItGoesAndStopsOnThePoint) {
  NavAgent& slow = Agent({1, 0, 1}, 2.0f);
  NavAgent& fast = Agent({1, 0, 3}, 4.0f);
  ASSERT_TRUE(slow.SetDestination({8.1f, 0, 1.2f}));
  ASSERT_TRUE(fast.SetDestination({8.1f, 0, 3.2f}));
  EXPECT_TRUE(slow.pathComplete());
  EXPECT_NEAR(slow.pathEndPosition().x, 8.1f, 1e-5f);
  EXPECT_NEAR(slow.pathEndPosition().z, 1.2f, 1e-5f);
  const float planned = slow.remainingDistance();
  host.Step(50);  // one second
  // The straight-line distance gets a wide tolerance because the walk may bend on its way through
  // the cells. The remaining distance below is measured along the path, so it can be held to 1e-3.
  EXPECT_NEAR(Vector3::Distance({1, 0, 1}, slow.transform().position()), 2.0f, 0.3f);
  EXPECT_NEAR(Vector3::Distance({1, 0, 3}, fast.transform().position()), 4.0f, 0.3f);
  EXPECT_NEAR(planned - slow.remainingDistance(), 2.0f, 1e-3f);
  // It looks along +x, the way it walks.
  EXPECT_GT(slow.transform().forward().x, 0.9f);
  // Four more seconds at speed 2 cover 8 units, more than the roughly 5 that are left.
  host.Step(200);
  EXPECT_FALSE(slow.hasPath());
  EXPECT_NEAR(slow.transform().position().x, 8.1f, 1e-4f);
  EXPECT_NEAR(slow.transform().position().z, 1.2f, 1e-4f);
  EXPECT_EQ(slow.velocity(), Vector3::Zero());

  // Back the other way: it turns round.
  slow.SetDestination({2, 0, 1.2f});
  // A single frame has to be enough for the turn, so easing it over several frames would fail
  // here.
  host.Step();
  EXPECT_LT(slow.transform().forward().x, -0.9f);
}

TEST_F(NavigationTest, AnUnreachableGoalEndsAtTheNearestCellAndOpeningTheWayPlansAgain) {
  // A wall across the floor at x = 5 with one door in it, closed.
  Obstacle({5.25f, 0, 2}, {0.5f, 1, 4});
  Obstacle({5.25f, 0, 4.75f}, {0.5f, 1, 0.5f});
  // The wall pieces cover z 0 to 4 and 4.5 to 5; the door fills the gap from 4 to 4.5, which seals
  // the floor from edge to edge.
  NavObstacle& door = Obstacle({5.25f, 0, 4.25f}, {0.5f, 1, 0.5f});
  NavAgent& agent = Agent({1, 0, 2}, 5.0f);
  ASSERT_TRUE(agent.SetDestination({9, 0, 2}));
  EXPECT_FALSE(agent.pathComplete());
  const Vector3 end = agent.pathEndPosition();
  // The wall fills column 10 (x 5 to 5.5), so the last free column is 9, with its centre at 4.75.
  // An incomplete path ends on a cell centre: z is 2.25, not the goal's 2.
  EXPECT_NEAR(end.x, 4.75f, 1e-5f);  // right before the wall, on the goal's line
  EXPECT_NEAR(end.z, 2.25f, 1e-5f);
  EXPECT_GE(Vector3::Distance(end, {9, 0, 2}), 2.0f);
  host.Step(100);
  EXPECT_NEAR(agent.transform().position().x, 4.75f, 1e-4f);

  door.SetEnabled(false);
  // SetDestination is not called again: the agent has to keep its goal and plan anew by itself
  // within this frame.
  host.Step();
  EXPECT_TRUE(agent.pathComplete());
  // Now that the goal can be reached, the path ends on the exact point asked for, not on its
  // cell's centre at 9.25.
  EXPECT_NEAR(agent.pathEndPosition().x, 9.0f, 1e-5f);
  host.Step(200);
  EXPECT_NEAR(agent.transform().position().x, 9.0f, 1e-4f);
  EXPECT_NEAR(agent.transform().position().z, 2.0f, 1e-4f);
}

TEST_F(NavigationTest, WithoutAGridThereIsNoPathAndResetStops) {
  NavAgent& agent = Agent({1, 0, 1}, 3.0f);
  agent.SetDestination({6, 0, 1});
  host.Step(10);
  agent.ResetPath();
  const Vector3 stopped = agent.transform().position();
  host.Step(10);
  EXPECT_EQ(agent.transform().position(), stopped);
  // With no path, the end position is the agent's own position.
  EXPECT_EQ(agent.pathEndPosition(), stopped);

  // The fixture bakes a grid in its constructor, so the case without one needs an engine of its
  // own.
  engine::Engine bare;
  engine::GameObject& go = bare.scene().CreateObject("Lost");
  auto& lost = go.AddComponent<NavAgent>();
  EXPECT_FALSE(lost.SetDestination({3, 0, 3}));
  EXPECT_FALSE(lost.hasPath());
}

}  // namespace
