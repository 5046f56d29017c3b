#pragma once
// A behaviour tree as data that does not change while it runs, and each agent's progress through
// it kept apart (TreeState), so one tick function walks any tree with any agent's progress.
//
// A tick starts at the root; each node does a bounded step and answers SUCCESS, RUNNING or
// FAILURE. Composites remember which child runs next, so a sequence advances by at most one child
// per tick. Leaves call back into their agent. Nodes are ids into the tree; one node may sit under
// several parents (a condition leaf shared by a sequence and an inverter).
//
// The kinds:
//   Tree         the root, or the condition of a loop or dependency sequence: its first child, or
//                SUCCESS when it has none
//   Leaf         its tick, or its indexed tick with its index, or FAILURE without either
//   Sequence     children in turn; a failure rewinds the whole sequence
//   Selector     from the first child every tick, the first that does not fail answers; switching
//                to another child aborts the work of every leaf directly under it
//   RSelector    children in an order shuffled once per round, one per tick, until one does not fail
//   PSelector    the same, in the order of the children's sort orders (lower first), set once per round
//   Inverter     its child with SUCCESS and FAILURE swapped
//   Loop         its children round and round while its dependency tree does not fail
//   DepSequence  a sequence that runs while its dependency tree does not fail; when it fails, the
//                agent's path is reset and the children rewound
// A composite that needs children and has none answers FAILURE (and says so once in the log).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Random;
}

using NodeId = int;
constexpr NodeId kNoNode = -1;

enum class NodeKind : uint8_t { Tree, Leaf, Sequence, Selector, RSelector, PSelector, Inverter, Loop, DepSequence };
const char* NodeKindName(NodeKind kind);

struct Node {
  enum class Status : int32_t { SUCCESS = 0, RUNNING = 1, FAILURE = 2 };
  using Tick = std::function<Status()>;
  using TickM = std::function<Status(int val)>;
  using OnAbort = std::function<Status()>;  // its answer is not used

  NodeKind kind = NodeKind::Leaf;
  std::string name;
  int sortOrder = 0;  // where a priority selector puts it; an agent's progress holds the live value
  std::vector<NodeId> children;

  // Leaves.
  Tick ProcessMethod;
  OnAbort AbortMethod;
  TickM ProcessMethodM;
  int index = 0;  // what ProcessMethodM is called with

  // Loops and dependency sequences: the tree that must not fail.
  NodeId dependancy = kNoNode;
  // Dependency sequences: what stops the agent when the dependency fails.
  std::function<void()> resetPath;
};

const char* StatusName(Node::Status status);

class BehaviourTree {
 public:
  explicit BehaviourTree(std::string name = "Tree");

  NodeId root() const { return 0; }
  const Node& node(NodeId id) const { return nodes_.at(static_cast<size_t>(id)); }
  size_t size() const { return nodes_.size(); }

  // Nodes are made loose and hung in place with AddChild.
  NodeId Leaf(std::string name, Node::Tick tick, Node::OnAbort abort = {}, int order = 0);
  NodeId Leaf(std::string name, int index, Node::TickM tick, Node::OnAbort abort = {});
  NodeId Sequence(std::string name);
  NodeId Selector(std::string name);
  NodeId RSelector(std::string name);
  NodeId PSelector(std::string name);
  NodeId Inverter(std::string name);
  // A tree of its own, for the condition of a loop or a dependency sequence.
  NodeId Tree(std::string name = "Tree");
  NodeId Loop(std::string name, NodeId dependency);
  NodeId DepSequence(std::string name, NodeId dependency, std::function<void()> resetPath);
  void AddChild(NodeId parent, NodeId child);
  // Appends to the root.
  void AddChild(NodeId child) { AddChild(root(), child); }

  // One line per node, depth first from the root, children in order: the name after one '-' per
  // level of depth, each line ended by a line feed.
  std::string PrintText() const;
  // Writes PrintText to the log as one message.
  void PrintTree() const;

 private:
  NodeId Add(NodeKind kind, std::string name);
  std::vector<Node> nodes_;
};

// One agent's progress through a tree: which child each composite runs next, the order of the
// shuffled and priority selectors' children, and the live sort orders.
class TreeState {
 public:
  // Catches up with nodes and children added to the tree since the last tick.
  void Fit(const BehaviourTree& tree);

  int currentChild(NodeId id) const { return nodes_.at(static_cast<size_t>(id)).currentChild; }
  // The children in the order this agent runs them (shuffled or ordered selectors change it).
  const std::vector<NodeId>& children(NodeId id) const { return nodes_.at(static_cast<size_t>(id)).order; }
  int SortOrder(NodeId id) const { return nodes_.at(static_cast<size_t>(id)).sortOrder; }
  void SetSortOrder(NodeId id, int order) { nodes_.at(static_cast<size_t>(id)).sortOrder = order; }
  // The node at work after the last tick: the leaf whose answer was the tree's, the child a
  // composite moved on to (it runs next), or the composite that answered for itself (a loop that
  // ended, a dependency sequence that dropped out); kNoNode for an empty tree.
  NodeId runningNode() const { return runningNode_; }

  // Rewinds a subtree: its children depth first, then the node itself to its first child.
  void Reset(const BehaviourTree& tree, NodeId id);

 private:
  friend class TreeTick;
  struct NodeState {
    int currentChild = 0;
    std::vector<NodeId> order;
    bool shuffled = false;
    bool ordered = false;
    int sortOrder = 0;
    bool warnedEmpty = false;
    size_t fittedChildren = 0;
  };
  std::vector<NodeState> nodes_;
  NodeId runningNode_ = kNoNode;
};

// Ticks the tree once from the root with this agent's progress. Shuffles draw from `random`.
Node::Status Process(const BehaviourTree& tree, TreeState& state, engine::Random& random);
