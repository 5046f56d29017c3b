/*
 * Builds behaviour trees as flat lists of nodes and ticks them against one agent's progress.
 * Process first fits the TreeState to the tree, then a short-lived TreeTick walks down from the
 * root through Run, which hands each node to the method for its kind. Answers travel back up with
 * the node they came from, and Tick stores that node in the state. The tree is only read during a
 * tick; what has to last until the next one is written to the TreeState.
 */
#include "battle/ai/behaviour_tree/behaviour_tree.h"

#include <utility>

#include "battle/ai/behaviour_tree/utils.h"
#include "engine/log/log.h"

const char* NodeKindName(NodeKind kind) {
  switch (kind) {
    case NodeKind::Tree: return "BehaviourTree";
    case NodeKind::Leaf: return "Leaf";
    case NodeKind::Sequence: return "Sequence";
    case NodeKind::Selector: return "Selector";
    case NodeKind::RSelector: return "RSelector";
    case NodeKind::PSelector: return "PSelector";
    case NodeKind::Inverter: return "Inverter";
    case NodeKind::Loop: return "Loop";
    case NodeKind::DepSequence: return "DepSequence";
  }
  // Reached only by a value outside the enum, as each kind returns above.
  return "Node";
}

const char* StatusName(Node::Status status) {
  switch (status) {
    case Node::Status::SUCCESS: return "SUCCESS";
    case Node::Status::RUNNING: return "RUNNING";
    case Node::Status::FAILURE: return "FAILURE";
  }
  return "?";
}

// The root is made first and so gets id 0, which root() relies on.
BehaviourTree::BehaviourTree(std::string name) { Add(NodeKind::Tree, std::move(name)); }

// The id is the node's index. Nodes are not removed or reordered, so an id stays good for the
// tree's life, but a reference to a node may dangle once another is added.
NodeId BehaviourTree::Add(NodeKind kind, std::string name) {
  Node node;
  node.kind = kind;
  node.name = std::move(name);
  nodes_.push_back(std::move(node));
  return static_cast<NodeId>(nodes_.size() - 1);
}

NodeId BehaviourTree::Leaf(std::string name, Node::Tick tick, Node::OnAbort abort, int order) {
  const NodeId id = Add(NodeKind::Leaf, std::move(name));
  nodes_[id].ProcessMethod = std::move(tick);
  nodes_[id].AbortMethod = std::move(abort);
  nodes_[id].sortOrder = order;
  return id;
}

NodeId BehaviourTree::Leaf(std::string name, int index, Node::TickM tick, Node::OnAbort abort) {
  const NodeId id = Add(NodeKind::Leaf, std::move(name));
  nodes_[id].index = index;
  nodes_[id].ProcessMethodM = std::move(tick);
  nodes_[id].AbortMethod = std::move(abort);
  return id;
}

NodeId BehaviourTree::Sequence(std::string name) { return Add(NodeKind::Sequence, std::move(name)); }
NodeId BehaviourTree::Selector(std::string name) { return Add(NodeKind::Selector, std::move(name)); }
NodeId BehaviourTree::RSelector(std::string name) { return Add(NodeKind::RSelector, std::move(name)); }
NodeId BehaviourTree::PSelector(std::string name) { return Add(NodeKind::PSelector, std::move(name)); }
NodeId BehaviourTree::Inverter(std::string name) { return Add(NodeKind::Inverter, std::move(name)); }
NodeId BehaviourTree::Tree(std::string name) { return Add(NodeKind::Tree, std::move(name)); }

// The dependency is kept beside the children, not among them: PrintText does not show it and Reset
// does not rewind it.
NodeId BehaviourTree::Loop(std::string name, NodeId dependency) {
  const NodeId id = Add(NodeKind::Loop, std::move(name));
  nodes_[id].dependancy = dependency;
  return id;
}

NodeId BehaviourTree::DepSequence(std::string name, NodeId dependency, std::function<void()> resetPath) {
  const NodeId id = Add(NodeKind::DepSequence, std::move(name));
  nodes_[id].dependancy = dependency;
  nodes_[id].resetPath = std::move(resetPath);
  return id;
}

// A bad id, kNoNode included, is logged and leaves the tree as it was. A node must not end up
// beneath itself, since PrintText and Reset go down until there are no more children.
void BehaviourTree::AddChild(NodeId parent, NodeId child) {
  if (parent < 0 || child < 0 || static_cast<size_t>(parent) >= nodes_.size() ||
      static_cast<size_t>(child) >= nodes_.size()) {
    engine::LogError("Behaviour tree \"" + nodes_[0].name + "\": a child was added to or from a node it does not hold");
    return;
  }
  nodes_[parent].children.push_back(child);
}

std::string BehaviourTree::PrintText() const {
  struct NodeLevel {
    int level;
    NodeId node;
  };
  std::string text;
  std::vector<NodeLevel> stack{{0, root()}};
  while (!stack.empty()) {
    const NodeLevel next = stack.back();
    stack.pop_back();
    const Node& n = node(next.node);
    text.append(static_cast<size_t>(next.level), '-');
    text += n.name;
    text += '\n';
    // Pushed last to first, so that the first child is popped next and its whole subtree is
    // printed before its sibling. A root with children A and B, where A holds C, gives the root,
    // "-A", "--C", "-B".
    for (auto it = n.children.rbegin(); it != n.children.rend(); ++it) stack.push_back({next.level + 1, *it});
  }
  return text;
}

void BehaviourTree::PrintTree() const { engine::LogInfo(PrintText()); }

// Until this has run, the state has no entry for a new node, and SetSortOrder or children() on it
// throws from at().
void TreeState::Fit(const BehaviourTree& tree) {
  const size_t known = nodes_.size();
  nodes_.resize(tree.size());
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const Node& node = tree.node(static_cast<NodeId>(i));
    NodeState& s = nodes_[i];
    // Only new nodes take the tree's sort order; a known one keeps the value that SetSortOrder may
    // have given it.
    if (i >= known) s.sortOrder = node.sortOrder;
    // Children hung on since: the new ones join at the end of this agent's order.
    for (size_t c = s.fittedChildren; c < node.children.size(); ++c) s.order.push_back(node.children[c]);
    // The count, not the content of the order, tells what is new, because a selector may have
    // shuffled it. With 2 fitted and 3 in the tree, only the third child is appended.
    s.fittedChildren = node.children.size();
  }
}

// Rewinds positions only: the order of a shuffled or priority selector and its settled flag stay,
// so its round starts again in the same order.
void TreeState::Reset(const BehaviourTree& tree, NodeId id) {
  for (NodeId child : nodes_.at(static_cast<size_t>(id)).order) Reset(tree, child);
  nodes_[static_cast<size_t>(id)].currentChild = 0;
}

// The walk of one tick. Each answer carries the node that is at work: the leaf that answered, the
// child a composite moved on to (it runs at the next tick), or the composite that answered for
// itself (ended a loop, dropped out on its dependency). The states' storage does not move
// during a tick (Fit runs before it), so a node's state is held by reference throughout.
class TreeTick {
 public:
  TreeTick(const BehaviourTree& tree, TreeState& state, engine::Random& random)
      : tree_(tree), state_(state), random_(random) {}

  struct Answer {
    Node::Status status;
    NodeId from = kNoNode;
  };

  Node::Status Tick() {
    const Answer answer = Run(tree_.root());
    state_.runningNode_ = answer.from;
    return answer.status;
  }

  Answer Run(NodeId id) {
    const Node& node = tree_.node(id);
    TreeState::NodeState& s = state_.nodes_[static_cast<size_t>(id)];
    if (node.kind == NodeKind::Leaf) return Leaf(id, node);
    if (node.kind == NodeKind::Tree) {
      // An empty Tree answers before the check for missing children below, so a loop whose
      // condition tree is empty keeps running.
      if (s.order.empty()) return {Node::Status::SUCCESS};
      return Run(Child(s));
    }
    // Also ahead of that check: a selector without children answers FAILURE by itself, with no
    // warning in the log.
    if (node.kind == NodeKind::Selector) return Selector(id, s);
    if (s.order.empty()) {
      // The flag lives in the agent's state, so each agent warns once per node and not at every
      // tick.
      if (!s.warnedEmpty) {
        s.warnedEmpty = true;
        engine::LogWarning(std::string("Behaviour tree \"") + tree_.node(tree_.root()).name + "\": " +
                           NodeKindName(node.kind) + " \"" + node.name + "\" has no children; it answers FAILURE");
      }
      return {Node::Status::FAILURE, id};
    }
    switch (node.kind) {
      case NodeKind::Sequence: return Sequence(id, s);
      case NodeKind::RSelector:
      case NodeKind::PSelector: return OneAtATime(node, s);
      case NodeKind::Inverter: return Inverter(s);
      case NodeKind::Loop: return Loop(id, node, s);
      case NodeKind::DepSequence: return DepSequence(id, node, s);
      default: return {Node::Status::FAILURE};
    }
  }

 private:
  // Needs at least one child. A position outside the order falls back to the first.
  static NodeId Child(TreeState::NodeState& s) {
    if (s.currentChild < 0 || static_cast<size_t>(s.currentChild) >= s.order.size()) s.currentChild = 0;
    return s.order[static_cast<size_t>(s.currentChild)];
  }
  // Moves to the next child; false, back at the first, after the last.
  static bool Advance(TreeState::NodeState& s) {
    // With three children, position 0 becomes 1 and answers true; position 2 becomes 3, wraps to 0
    // and answers false.
    ++s.currentChild;
    if (static_cast<size_t>(s.currentChild) < s.order.size()) return true;
    s.currentChild = 0;
    return false;
  }
  // A composite that moved on answers RUNNING for itself; what runs is the child it moved on to.
  static Answer MovedOn(const TreeState::NodeState& s) {
    return {Node::Status::RUNNING, s.order[static_cast<size_t>(s.currentChild)]};
  }
  // Leaves the node's own position alone; Sequence sets its own to 0 before calling this.
  void ResetChildren(NodeId id) {
    for (NodeId child : state_.nodes_[static_cast<size_t>(id)].order) state_.Reset(tree_, child);
  }

  // The plain tick wins when a leaf has both.
  Answer Leaf(NodeId id, const Node& node) {
    Node::Status status = Node::Status::FAILURE;
    if (node.ProcessMethod) status = node.ProcessMethod();
    else if (node.ProcessMethodM) status = node.ProcessMethodM(node.index);
    return {status, id};
  }

  // Three children that succeed at once take three ticks: RUNNING, RUNNING, SUCCESS. After the
  // last, Advance has already wrapped to the first, so the next tick starts the sequence over.
  Answer Sequence(NodeId id, TreeState::NodeState& s) {
    const Answer child = Run(Child(s));
    if (child.status == Node::Status::RUNNING) return child;
    if (child.status == Node::Status::FAILURE) {
      s.currentChild = 0;
      ResetChildren(id);
      return child;
    }
    if (Advance(s)) return MovedOn(s);
    return child;
  }

  // Unlike the other composites, this may run several children in one tick. Here currentChild is
  // not where to start but which child answered last. If it is 2 and child 0 now answers RUNNING,
  // the abort of every leaf directly below is called, that of child 0 included and after its tick,
  // and currentChild becomes 0. When all fail, it stays as it was.
  Answer Selector(NodeId id, TreeState::NodeState& s) {
    const std::vector<NodeId> children = s.order;  // a leaf's work may not change it, but be safe
    NodeId last = kNoNode;
    for (size_t i = 0; i < children.size(); ++i) {
      const Answer child = Run(children[i]);
      last = child.from;
      if (child.status == Node::Status::FAILURE) continue;
      if (static_cast<int>(i) != s.currentChild) {
        for (NodeId other : children) {
          const Node& n = tree_.node(other);
          if (n.kind == NodeKind::Leaf && n.AbortMethod) n.AbortMethod();
        }
        s.currentChild = static_cast<int>(i);
      }
      return child;
    }
    return {Node::Status::FAILURE, children.empty() ? id : last};
  }

  // The random and the priority selector: one child per tick in this round's order.
  Answer OneAtATime(const Node& node, TreeState::NodeState& s) {
    // A round lasts until a child succeeds or the last one fails; clearing the flag then makes the
    // next tick shuffle or sort anew. A sort order changed in mid-round therefore counts only from
    // the next round.
    bool& settled = node.kind == NodeKind::RSelector ? s.shuffled : s.ordered;
    if (!settled) {
      if (node.kind == NodeKind::RSelector) Utils::Shuffle(s.order, random_);
      else OrderNodes(s.order);
      settled = true;
    }
    const Answer child = Run(Child(s));
    if (child.status == Node::Status::RUNNING) return child;
    if (child.status == Node::Status::SUCCESS) {
      s.currentChild = 0;
      settled = false;
      return child;
    }
    // A failure before the last child shows as RUNNING, so the parent sees FAILURE only when the
    // whole round has failed.
    if (Advance(s)) return MovedOn(s);
    settled = false;
    return child;
  }

  // By sort order, lower first: a quicksort with the last element as pivot. Equal orders may swap.
  void OrderNodes(std::vector<NodeId>& order) {
    if (!order.empty()) Sort(order, 0, static_cast<int>(order.size()) - 1);
  }
  // Recurses into the left part and loops on the right one.
  void Sort(std::vector<NodeId>& array, int low, int high) {
    while (low < high) {
      const int pivot = Partition(array, low, high);
      Sort(array, low, pivot - 1);
      low = pivot + 1;
    }
  }
  // After each step, low to left holds orders up to the pivot's, and left + 1 to j the greater
  // ones. Orders 3, 1, 2 have pivot 2: 1 changes places with 3, then the pivot with 3, giving 1,
  // 2, 3 and the index 1.
  int Partition(std::vector<NodeId>& array, int low, int high) {
    const int pivot = state_.SortOrder(array[static_cast<size_t>(high)]);
    int left = low - 1;
    for (int j = low; j < high; ++j) {
      if (state_.SortOrder(array[static_cast<size_t>(j)]) <= pivot) {
        ++left;
        std::swap(array[static_cast<size_t>(left)], array[static_cast<size_t>(j)]);
      }
    }
    std::swap(array[static_cast<size_t>(left + 1)], array[static_cast<size_t>(high)]);
    return left + 1;
  }

  // Only the first child is run; any others are ignored. RUNNING passes through unchanged.
  Answer Inverter(TreeState::NodeState& s) {
    const Answer child = Run(s.order.front());
    if (child.status == Node::Status::RUNNING) return child;
    return {child.status == Node::Status::FAILURE ? Node::Status::SUCCESS : Node::Status::FAILURE, child.from};
  }

  // Runs afresh at every tick, before the child. The callers look only for FAILURE, so a
  // dependency that is still RUNNING lets the work go on.
  Answer Dependency(const Node& node) {
    if (node.dependancy == kNoNode) return {Node::Status::SUCCESS};
    return Run(node.dependancy);
  }

  // SUCCESS means that the dependency ended the loop. A child's success becomes RUNNING, and its
  // failure goes up as it is, with the position kept.
  Answer Loop(NodeId id, const Node& node, TreeState::NodeState& s) {
    if (Dependency(node).status == Node::Status::FAILURE) return {Node::Status::SUCCESS, id};
    const Answer child = Run(Child(s));
    if (child.status != Node::Status::SUCCESS) return child;
    // The result is not needed: with a single child the position returns to 0 and the loop still
    // answers RUNNING.
    Advance(s);  // after the last child, round to the first
    return MovedOn(s);
  }

  // A failed child answers FAILURE without rewinding: the next tick tries that child again.
  Answer DepSequence(NodeId id, const Node& node, TreeState::NodeState& s) {
    if (Dependency(node).status == Node::Status::FAILURE) {
      // The path is reset before the children are rewound, and only if the tree was given
      // something to call.
      if (node.resetPath) node.resetPath();
      ResetChildren(id);
      return {Node::Status::FAILURE, id};
    }
    const Answer child = Run(Child(s));
    if (child.status != Node::Status::SUCCESS) return child;
    if (Advance(s)) return MovedOn(s);
    return child;
  }

  const BehaviourTree& tree_;
  TreeState& state_;
  engine::Random& random_;
};

// Fit has to come first, since the walk holds references into the state's nodes and growing them
// would leave those dangling.
Node::Status Process(const BehaviourTree& tree, TreeState& state, engine::Random& random) {
  state.Fit(tree);
  return TreeTick(tree, state, random).Tick();
}
