#pragma once
// The chain the finger draws, with no engine in sight: the dots in the order they were joined (a
// dot appears twice once a loop closes), and the links already drawn, so that no link is drawn
// twice. Entering the second-to-last dot steps back. Plain C++.
#include <set>
#include <utility>
#include <vector>

#include "MiniGame/TwoDots/dots_grid.h"

namespace TwoDots {

enum class ChainStep {
  None,         // nothing changed
  Added,        // a dot joined: a new fixed link (the first dot: a line starts)
  Backtracked,  // the last dot left: its link is undrawn
};

class DotChain {
 public:
  // A press: any earlier chain is dropped, the chain starts at `dot`.
  void Start(DotId dot);
  // The pointer entering a dot while the chain is drawn.
  ChainStep Enter(const DotsGrid& grid, DotId dot);
  void Clear();

  // The last dot occurs earlier in the chain.
  bool IsClosedLoop() const;
  // Each dot once, in the order it first joined.
  std::vector<DotId> DistinctDots() const;

  const std::vector<DotId>& selectedDots() const { return selectedDots_; }
  bool empty() const { return selectedDots_.empty(); }
  size_t size() const { return selectedDots_.size(); }
  DotId last() const { return selectedDots_.empty() ? kNoDot : selectedDots_.back(); }
  bool IsDrawn(DotId a, DotId b) const { return drawnConnections_.count({a, b}) || drawnConnections_.count({b, a}); }

 private:
  ChainStep Select(const DotsGrid& grid, DotId dot);
  void RemoveLastDot();

  std::vector<DotId> selectedDots_;
  std::set<std::pair<DotId, DotId>> drawnConnections_;
};

}  // namespace TwoDots
