// The behaviour-tree library by tables: scripted leaves answer in turn, and each case says what
// the root answers tick by tick and which leaves ran (and were aborted) in each tick.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/ai/behaviour_tree/behaviour_tree.h"
#include "battle/ai/behaviour_tree/running_node_trace.h"
#include "battle/ai/behaviour_tree/utils.h"
#include "engine/core/random.h"
#include "engine/log/log.h"

namespace {

using Status = Node::Status;

// Every letter other than S and R counts as a failure; the scripts write it as F.
Status FromChar(char c) {
  return c == 'S' ? Status::SUCCESS : c == 'R' ? Status::RUNNING : Status::FAILURE;
}
char ToChar(Status s) { return s == Status::SUCCESS ? 'S' : s == Status::RUNNING ? 'R' : 'F'; }

// Leaves that answer from a script, one letter a call (the last one repeats), and write their
// name into the tick's record when they run and "!name" when they are aborted.
class ScriptedTree {
 public:
  // The name is the key of the script, so leaves of one tree need different names: a second leaf
  // with the same name would replace the first one's script. The script needs at least one letter.
  // Both callbacks capture `this`, so the ScriptedTree must stay where it is while its tree is
  // ticked.
  NodeId Leaf(const std::string& name, std::string script, int order = 0) {
    scripts_[name] = {std::move(script), 0};
    return tree.Leaf(
        name,
        [this, name] {
          Write(name);
          // Bound by reference, so the step forward is kept for the next call. The index runs on
          // past the end and is clamped when read: "FS" answers F, S, S, S.
          auto& [text, next] = scripts_[name];
          const char c = text[std::min(next, text.size() - 1)];
          ++next;
          return FromChar(c);
        },
        [this, name] {
          // An abort is recorded but does not move the script on.
          Write("!" + name);
          return Status::SUCCESS;
        },
        order);
  }
  // Adds the children in the order given and returns the parent, so calls can be nested to build a
  // tree in one expression.
  NodeId Under(NodeId parent, std::vector<NodeId> children) {
    for (NodeId child : children) tree.AddChild(parent, child);
    return parent;
  }
  // A dependency tree holding one node.
  NodeId Holding(NodeId node) { return Under(tree.Tree(), {node}); }

  // Ticks n times: the answers as letters, and each tick's record joined by '|'.
  std::pair<std::string, std::string> Run(int n) {
    // Progress lives in `state`, not here, so a second call carries on where the last one stopped.
    std::string answers, record;
    for (int i = 0; i < n; ++i) {
      tick_.clear();
      answers += ToChar(Process(tree, state, random));
      // The bar is written even when a tick ran no leaf, so the parts of the record stay in step
      // with the answers.
      if (i > 0) record += '|';
      record += tick_;
    }
    return {answers, record};
  }

  BehaviourTree tree;
  TreeState state;
  engine::Random random{7};
  // Counted up by the callback that a case hands to its dependency sequence.
  int resets = 0;

 private:
  void Write(const std::string& what) {
    if (!tick_.empty()) tick_ += ' ';
    tick_ += what;
  }
  // For each leaf name, its script and the index of the next letter.
  std::map<std::string, std::pair<std::string, size_t>> scripts_;
  std::string tick_;
};

struct CompositeCase {
  const char* what;
  std::function<void(ScriptedTree&)> build;
  int ticks;
  const char* answers;
  const char* record;
  int resets = -1;  // how often a dependency sequence reset its agent's path, where it matters
};

// Found by GoogleTest through the argument's type, so a failing case is printed by its description
// and not as raw bytes.
void PrintTo(const CompositeCase& c, std::ostream* os) { *os << c.what; }

class CompositeTest : public ::testing::TestWithParam<CompositeCase> {};

TEST_P(CompositeTest, AnswersAndRunsItsChildrenTickByTick) {
  const CompositeCase& c = GetParam();
  ScriptedTree t;
  c.build(t);
  const auto [answers, record] = t.Run(c.ticks);
  EXPECT_EQ(answers, c.answers) << c.what;
  EXPECT_EQ(record, c.record) << c.what;
  // The default of -1 leaves the count unchecked; 0 is a real expectation that no reset happened.
  if (c.resets >= 0) {
    EXPECT_EQ(t.resets, c.resets) << c.what;
  }
}

// Each case gives the tick count, one answer letter per tick and the leaves run, with ticks parted
// by bars. In the first, a succeeds but b is still to come, so tick 1 answers R; b ends the round
// with S, and tick 3 starts again at a. Cases are named by index because the descriptions contain
// spaces, which test names may not.
INSTANTIATE_TEST_SUITE_P(
    Nodes, CompositeTest,
    ::testing::Values(
        CompositeCase{"sequence of two successes takes a tick each",
                      [](ScriptedTree& t) { t.tree.AddChild(t.Under(t.tree.Sequence("Seq"), {t.Leaf("a", "S"), t.Leaf("b", "S")})); },
                      3, "RSR", "a|b|a"},
        CompositeCase{"sequence waits on a running child",
                      [](ScriptedTree& t) { t.tree.AddChild(t.Under(t.tree.Sequence("Seq"), {t.Leaf("a", "RS"), t.Leaf("b", "S")})); },
                      3, "RRS", "a|a|b"},
        CompositeCase{"sequence fails and starts again from the first child",
                      [](ScriptedTree& t) { t.tree.AddChild(t.Under(t.tree.Sequence("Seq"), {t.Leaf("a", "S"), t.Leaf("b", "F")})); },
                      3, "RFR", "a|b|a"},
        CompositeCase{"sequence's failure rewinds its children: a loop that failed mid-round starts it again",
                      [](ScriptedTree& t) {
                        // In tick 2 b fails, and the failure passes through the loop to the
                        // sequence. Tick 3 then runs a, where a loop that had kept its place would
                        // run b again.
                        const NodeId loop = t.Under(t.tree.Loop("Loop", t.Holding(t.Leaf("while", "S"))), {t.Leaf("a", "S"), t.Leaf("b", "FS")});
                        t.tree.AddChild(t.Under(t.tree.Sequence("Seq"), {loop}));
                      },
                      3, "RFR", "while a|while b|while a"},
        CompositeCase{"selector: the first child that does not fail answers, aborts only on a switch",
                      [](ScriptedTree& t) { t.tree.AddChild(t.Under(t.tree.Selector("Sel"), {t.Leaf("a", "FFR"), t.Leaf("b", "R")})); },
                      3, "RRR", "a b !a !b|a b|a !a !b"},
        CompositeCase{"selector answers a success at once and fails when all fail",
                      [](ScriptedTree& t) { t.tree.AddChild(t.Under(t.tree.Selector("Sel"), {t.Leaf("a", "FS"), t.Leaf("b", "F")})); },
                      2, "FS", "a b|a"},
        CompositeCase{"shuffled selector: one failing child a tick, then a new round",
                      [](ScriptedTree& t) {
                        // Draws 0, 0 turn a b c into b c a; the next round's 1, 0 turn that into a b c.
                        t.random.ScriptInts({0, 0, 1, 0});
                        // The second shuffle starts from b c a, the order the first one left, not
                        // from the order of adding. The third failure ends the round with F, and
                        // tick 4 opens the next with a.
                        t.tree.AddChild(t.Under(t.tree.RSelector("Rnd"), {t.Leaf("a", "F"), t.Leaf("b", "F"), t.Leaf("c", "F")}));
                      },
                      4, "RRFR", "b|c|a|a"},
        CompositeCase{"shuffled selector succeeds with the first child that succeeds",
                      [](ScriptedTree& t) {
                        t.random.ScriptInts({2, 1, 2, 1});  // no swaps: a b c
                        // While b is running the selector stays on it, so tick 3 asks b again. Its
                        // success ends the round without c, and the second pair of draws serves
                        // the round that begins in tick 4.
                        t.tree.AddChild(t.Under(t.tree.RSelector("Rnd"), {t.Leaf("a", "F"), t.Leaf("b", "RS"), t.Leaf("c", "F")}));
                      },
                      4, "RRSR", "a|b|b|a"},
        CompositeCase{"priority selector tries sort orders 2, 1, 10 as 1, 2, 10",
                      [](ScriptedTree& t) {
                        // The 10 shows that the orders compare as numbers; as text, "10" would
                        // come before "2".
                        t.tree.AddChild(t.Under(t.tree.PSelector("Pri"), {t.Leaf("two", "F", 2), t.Leaf("one", "F", 1), t.Leaf("ten", "F", 10)}));
                      },
                      3, "RRF", "one|two|ten"},
        CompositeCase{"inverter swaps success and failure and keeps running",
                      [](ScriptedTree& t) { t.tree.AddChild(t.Under(t.tree.Inverter("Not"), {t.Leaf("a", "RSF")})); },
                      3, "RFS", "a|a|a"},
        CompositeCase{"loop runs its children round while its dependency holds",
                      [](ScriptedTree& t) {
                        // The dependency is asked first in every tick. Finishing a round still
                        // answers R, b's failure in tick 4 answers F, and in tick 5 the dependency
                        // fails, which ends the loop with S and runs no child.
                        const NodeId loop = t.tree.Loop("Loop", t.Holding(t.Leaf("while", "SSSSF")));
                        t.tree.AddChild(t.Under(loop, {t.Leaf("a", "S"), t.Leaf("b", "SF")}));
                      },
                      5, "RRRFS", "while a|while b|while a|while b|while"},
        CompositeCase{"dependency sequence: a failed child does not rewind it",
                      [](ScriptedTree& t) {
                        // Unlike the plain sequence, it tries b again in tick 3 after b failed in
                        // tick 2. The dependency held throughout, so no reset is expected.
                        const NodeId dep = t.tree.DepSequence("Dep", t.Holding(t.Leaf("if", "S")), [&t] { ++t.resets; });
                        t.tree.AddChild(t.Under(dep, {t.Leaf("a", "S"), t.Leaf("b", "FS")}));
                      },
                      4, "RFSR", "if a|if b|if b|if a", 0},
        CompositeCase{"dependency sequence: a failed dependency rewinds the children and skips them",
                      [](ScriptedTree& t) {
                        // Two ticks bring the inner sequence up to c. The dependency fails in tick
                        // 3, so tick 4 runs a; without the rewind it would run c.
                        const NodeId inner = t.Under(t.tree.Sequence("Inner"), {t.Leaf("a", "S"), t.Leaf("b", "S"), t.Leaf("c", "S")});
                        const NodeId dep = t.tree.DepSequence("Dep", t.Holding(t.Leaf("if", "SSFS")), [&t] { ++t.resets; });
                        t.tree.AddChild(t.Under(dep, {inner}));
                      },
                      4, "RRFR", "if a|if b|if|if a", 1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(BehaviourTree, AnEmptyTreeSucceedsAndEmptyCompositesFailSayingSoOnce) {
  BehaviourTree empty;
  TreeState state;
  engine::Random random;
  EXPECT_EQ(Process(empty, state, random), Status::SUCCESS);

  // These four are created from a name alone, so one loop over member function pointers covers
  // them.
  for (auto make : {&BehaviourTree::Sequence, &BehaviourTree::RSelector, &BehaviourTree::PSelector, &BehaviourTree::Inverter}) {
    BehaviourTree tree;
    TreeState progress;
    tree.AddChild((tree.*make)("Hollow"));
    engine::LogCapture log;
    EXPECT_EQ(Process(tree, progress, random), Status::FAILURE);
    // The second tick fails as well but must not repeat the warning, hence the count of one below.
    EXPECT_EQ(Process(tree, progress, random), Status::FAILURE);
    int warnings = 0;
    for (const auto& r : log.Records()) warnings += r.message.find("\"Hollow\" has no children") != std::string::npos;
    EXPECT_EQ(warnings, 1);
  }
  BehaviourTree selector;
  TreeState progress;
  selector.AddChild(selector.Selector("Nobody"));
  EXPECT_EQ(Process(selector, progress, random), Status::FAILURE);
  BehaviourTree loop;
  // The dependency is an empty tree too. For this loop and the selector above, only the answer is
  // checked, not the warning.
  loop.AddChild(loop.Loop("Empty loop", loop.Tree()));
  TreeState loopProgress;
  EXPECT_EQ(Process(loop, loopProgress, random), Status::FAILURE);
}

TEST(BehaviourTree, LeavesTickPlainOrWithTheirIndexAndFailWithoutEither) {
  BehaviourTree tree;
  std::vector<int> seen;
  const NodeId seq = tree.Sequence("Seq");
  tree.AddChild(seq, tree.Leaf("plain", [] { return Status::SUCCESS; }));
  // The number given to the leaf is what its callback receives, so `seen` must end as 3, 4.
  for (int i = 3; i <= 4; ++i)
    tree.AddChild(seq, tree.Leaf("indexed", i, [&seen](int val) {
      seen.push_back(val);
      return Status::SUCCESS;
    }));
  // A leaf with an empty tick function answers F when its turn comes, which gives the last letter
  // of RRRF.
  tree.AddChild(seq, tree.Leaf("bare", Node::Tick{}));
  tree.AddChild(seq);
  TreeState state;
  engine::Random random;
  std::string answers;
  for (int i = 0; i < 4; ++i) answers += ToChar(Process(tree, state, random));
  EXPECT_EQ(answers, "RRRF");
  EXPECT_EQ(seen, (std::vector<int>{3, 4}));
}

TEST(BehaviourTree, TheRunningNodeIsTheLeafAtWorkTheChildMovedOnToOrTheCompositeThatAnswered) {
  ScriptedTree t;
  const NodeId seq = t.Under(t.tree.Sequence("Seq"), {t.Leaf("a", "S"), t.Leaf("b", "RF")});
  // No reset callback is given, and the dependency fails in the fourth tick, so this also covers a
  // reset with nothing to call.
  const NodeId dep = t.tree.DepSequence("Dep", t.Holding(t.Leaf("if", "SSSF")), {});
  t.tree.AddChild(t.Under(dep, {seq}));
  auto running = [&t] { return RunningNodeName(t.tree, t.state); };
  // In this tick only a has run, yet b is already named, because a's success moved the sequence
  // on.
  t.Run(1);
  EXPECT_EQ(running(), "b") << "the sequence moved on to it";
  t.Run(1);
  EXPECT_EQ(running(), "b") << "at work";
  t.Run(1);
  EXPECT_EQ(running(), "b") << "and the failure it answered";
  t.Run(1);
  EXPECT_EQ(running(), "Dep") << "dropped out on its dependency";

  BehaviourTree empty;
  TreeState state;
  engine::Random random;
  Process(empty, state, random);
  EXPECT_EQ(state.runningNode(), kNoNode);
}

TEST(BehaviourTree, ThePriorityOrderChangedDuringARoundCountsFromTheNext) {
  ScriptedTree t;
  const NodeId front = t.Leaf("front", "F", 1);
  const NodeId back = t.Leaf("back", "F", 2);
  t.tree.AddChild(t.Under(t.tree.PSelector("Doors"), {front, back}));
  EXPECT_EQ(t.Run(1).second, "front");
  // The new order is set on the tree's state, between two ticks of a round in which front has
  // already failed.
  t.state.SetSortOrder(front, 10);
  // Sorting again at this point would put front in second place, so it would run twice and back
  // would miss its turn.
  EXPECT_EQ(t.Run(1).second, "back") << "this round keeps its order";
  // The first of these ticks opens a new round, sorted as back (2), front (10).
  EXPECT_EQ(t.Run(2).second, "back|front");
}

TEST(BehaviourTree, PrintsOneLinePerNodeWithAHyphenPerLevel) {
  BehaviourTree tree;
  const NodeId sel = tree.Selector("Sel");
  tree.AddChild(sel, tree.Leaf("A", [] { return Status::SUCCESS; }));
  tree.AddChild(sel, tree.Leaf("B", [] { return Status::SUCCESS; }));
  tree.AddChild(sel);
  // The root prints as "Tree" without a hyphen, and children follow their parent in the order they
  // were added.
  EXPECT_EQ(tree.PrintText(), "Tree\n-Sel\n--A\n--B\n");
  engine::LogCapture log;
  tree.PrintTree();
  EXPECT_TRUE(log.Contains("Tree\n-Sel\n--A\n--B\n"));
}

TEST(Utils, ShuffleSwapsFromTheEndWithTheDrawnIndexAndLeavesShortListsAlone) {
  engine::Random random;
  random.ScriptInts({1, 0, 0});
  std::vector<char> list{'a', 'b', 'c', 'd'};
  // The list goes from abcd to adcb, then cdab, then dcab. Four elements take three draws.
  Utils::Shuffle(list, random);  // swap 1<->3, 0<->2, 0<->1
  EXPECT_EQ(std::string(list.begin(), list.end()), "dcab");
  std::vector<char> one{'x'};
  // This draw must still be waiting afterwards; a shuffle that drew for a single element would use
  // it up.
  random.ScriptInts({5});
  Utils::Shuffle(one, random);
  EXPECT_TRUE(random.HasScripted()) << "a single element draws nothing";
}

}  // namespace
