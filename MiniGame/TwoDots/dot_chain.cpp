/*
 * Grows and shrinks the finger's chain as it enters dots. Enter decides between stepping back,
 * ignoring the dot and handing it to Select, which refuses links already drawn. The dot list and
 * the link set must change together, or an undone link could not be drawn again.
 */
#include "MiniGame/TwoDots/dot_chain.h"

#include <algorithm>

namespace TwoDots {

void DotChain::Clear() {
  selectedDots_.clear();
  drawnConnections_.clear();
}

void DotChain::Start(DotId dot) {
  Clear();
  selectedDots_.push_back(dot);
}

ChainStep DotChain::Select(const DotsGrid& grid, DotId dot) {
  if (selectedDots_.empty()) {
    selectedDots_.push_back(dot);
    return ChainStep::Added;
  }
  const DotId previous = selectedDots_.back();
  if (IsDrawn(previous, dot)) return ChainStep::None;
  drawnConnections_.insert({previous, dot});
  if (grid.TypeOf(dot) != grid.TypeOf(selectedDots_.front())) return ChainStep::None;
  // No test that the dot is in the chain already: coming back to one along a new link closes a loop.
  selectedDots_.push_back(dot);
  return ChainStep::Added;
}

void DotChain::RemoveLastDot() {
  if (selectedDots_.size() < 2) return;
  const DotId lastDot = selectedDots_.back();
  const DotId before = selectedDots_[selectedDots_.size() - 2];
  // IsDrawn reads a link in either direction, so neither order may stay behind.
  drawnConnections_.erase({before, lastDot});
  drawnConnections_.erase({lastDot, before});
  selectedDots_.pop_back();
}

ChainStep DotChain::Enter(const DotsGrid& grid, DotId dot) {
  if (dot == kNoDot || !grid.CellOf(dot)) return ChainStep::None;
  const size_t n = selectedDots_.size();
  if (n == 0) return Select(grid, dot);
  if (n == 1) {
    if (dot == selectedDots_[0] || !grid.IsAdjacent(dot, selectedDots_[0])) return ChainStep::None;
    return Select(grid, dot);
  }
  // Tested before adjacency and Select: the link back is already drawn, so Select would refuse it
  // and the finger could never retrace its path.
  if (dot == selectedDots_[n - 2]) {
    RemoveLastDot();
    return ChainStep::Backtracked;
  }
  if (!grid.IsAdjacent(dot, selectedDots_.back())) return ChainStep::None;
  return Select(grid, dot);
}

bool DotChain::IsClosedLoop() const {
  const size_t n = selectedDots_.size();
  // The shortest loop on the grid is a square, A B C D A, which makes five entries.
  if (n <= 3) return false;
  // The search stops short of the last entry, which would otherwise find itself.
  return std::find(selectedDots_.begin(), selectedDots_.end() - 1, selectedDots_.back()) != selectedDots_.end() - 1;
}

std::vector<DotId> DotChain::DistinctDots() const {
  std::vector<DotId> out;
  for (DotId dot : selectedDots_)
    if (std::find(out.begin(), out.end(), dot) == out.end()) out.push_back(dot);
  return out;
}

}  // namespace TwoDots
