// One tick of a behaviour tree of 1,000 nodes in which the tick visits every node (a selector of
// inverted successes, all of which fail), and A* across a 100 x 100 navigation grid, open and
// with walls that turn the path into a serpentine.
#include <benchmark/benchmark.h>

#include "battle/ai/behaviour_tree/behaviour_tree.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_grid.h"

namespace {

void BM_BehaviourTreeTick1000Nodes(benchmark::State& state) {
  BehaviourTree tree;
  const NodeId all = tree.Selector("All");
  tree.AddChild(all);
  while (tree.size() < 1000) {
    const NodeId inverter = tree.Inverter("Not");
    tree.AddChild(inverter, tree.Leaf("Yes", [] { return Node::Status::SUCCESS; }));
    tree.AddChild(all, inverter);
  }
  TreeState progress;
  engine::Random random;
  for (auto _ : state) benchmark::DoNotOptimize(Process(tree, progress, random));
  state.counters["nodes"] = static_cast<double>(tree.size());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tree.size()));
}
BENCHMARK(BM_BehaviourTreeTick1000Nodes);

void BM_AStarAcross100x100(benchmark::State& state) {
  using namespace engine::navigation;
  NavGrid grid({0, 0, 0}, 100, 100, 1.0f);
  const bool walls = state.range(0) != 0;
  if (walls) {
    // A wall every tenth column, open at the top and the bottom by turns.
    for (int x = 10; x < 100; x += 10)
      for (int z = 0; z < 100; ++z)
        if ((x / 10) % 2 == 0 ? z > 1 : z < 98) grid.AddBlocker({x, z});
  }
  GridPath path;
  for (auto _ : state) {
    path = FindPath(grid, {0, 0}, {99, 99});
    benchmark::DoNotOptimize(path.cells.data());
  }
  state.counters["cells"] = static_cast<double>(path.cells.size());
  state.counters["complete"] = path.complete ? 1 : 0;
}
BENCHMARK(BM_AStarAcross100x100)->Arg(0)->Arg(1)->ArgName("walls")->Unit(benchmark::kMicrosecond);

}  // namespace
