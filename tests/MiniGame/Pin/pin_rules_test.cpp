// Pin's rules without the engine: the end sequence's timings, the gem budget, pins, clips, and
// the minds of the hero, hostages and enemies, fed by hand what the physics would find.
#include "MiniGame/Pin/pin_rules.h"

#include <gtest/gtest.h>

namespace Pin {
namespace {

// Drives the rule classes directly: a test fills in what probes or contacts saw, advances time in
// small fixed steps and reads the public state. PinFlow is the shared hub, through whose game
// state and end sequence the characters pass outcomes. A character's own Advance runs its clips
// and delays, while flow.end.Advance runs the panel and report delays, so a test that waits for a
// report has to step whichever of them the outcome passes through. Hostages, enemies and chests
// reach the hero through a pointer that the test sets by hand.
constexpr double kFrame = 1.0 / 60.0;

// Steps the flow and its characters by frames until `done` or `maxFrames`; returns the frames run.
template <typename Fn>
int Frames(int maxFrames, Fn&& step) {
  // Counts from 1, so the result includes the step that finished.
  for (int i = 1; i <= maxFrames; ++i)
    if (step()) return i;
  // Never finishing gives -1, which is why callers assert a result above 0 before they trust the
  // end state.
  return -1;
}

// ---- the end sequence -----------------------------------------------------------------------

TEST(PinEndSequence, TheFirstOutcomeIsShownAfterHalfASecondAndReportedFiveSecondsLater) {
  EndSequence end;
  end.SendWinLoseEvent(true);
  double t = 0.0;
  std::optional<bool> report;
  const int frames = Frames(1000, [&] {
    end.Advance(kFrame);
    t += kFrame;
    // The small margin absorbs the rounding of many added sixtieths, so the frame that lands on
    // half a second is not held to the "not yet" check.
    if (t < 0.5 - 1e-6) {
      EXPECT_FALSE(end.panelShown()) << t;
    }
    report = end.TakeReport();
    return report.has_value();
  });
  ASSERT_TRUE(report);
  EXPECT_TRUE(*report);
  EXPECT_EQ(frames, 330);  // 5.5 s of 60 frames
  // Taking the report consumes it, so a caller that polls every frame acts on it once.
  EXPECT_FALSE(end.TakeReport()) << "reported once";
}

TEST(PinEndSequence, ALaterOutcomeIsDroppedWhicheverItIs) {
  struct Case {
    bool first, second;
    double gap;
  };
  // The gaps cover three moments: both outcomes with no time between them, the second before the
  // panel shows at 0.5 s, and the second while the panel is up but the report is still to come.
  for (const Case c : {Case{false, true, 0.0}, Case{true, false, 0.2}, Case{false, true, 3.0}}) {
    EndSequence end;
    end.SendWinLoseEvent(c.first);
    if (c.gap > 0) end.Advance(c.gap);
    end.SendWinLoseEvent(c.second);
    std::optional<bool> report;
    Frames(1000, [&] {
      end.Advance(kFrame);
      report = end.TakeReport();
      return report.has_value();
    });
    ASSERT_TRUE(report);
    EXPECT_EQ(*report, c.first) << c.first << " then " << c.second << " after " << c.gap;
    EXPECT_EQ(end.shownOutcome(), c.first);
  }
}

// ---- the gem budget and the level list ------------------------------------------------------

TEST(PinGemBudget, NMinusTruncThirtyPercent) {
  // The thirty percent is cut down to a whole number before it is subtracted: 9 gives 2.7, cut to
  // 2, so 7 remain; 33 gives 9.9, cut to 9, so 24 remain. Up to 3 gems the cut part is 0 and the
  // budget is the full count.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {3, 3}, {4, 3}, {9, 7}, {10, 7}, {20, 14}, {33, 24}, {100, 70}};
  for (auto [n, budget] : cases) EXPECT_EQ(GemBudget(n), budget) << n;
}

TEST(PinGemBudget, SixBurntGemsChangeNothingTheSeventhKillsTheHero) {
  PinFlow flow;
  HeroBrain hero(flow, nullptr);
  // Ten gems give a budget of 7, so six burns leave one and the seventh uses up the last. BurnGem
  // returns true on the burn that ends it.
  flow.totalGems = GemBudget(10);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(BurnGem(flow, &hero)) << i;
  EXPECT_TRUE(hero.alive());
  EXPECT_TRUE(BurnGem(flow, &hero));
  EXPECT_FALSE(hero.alive());
  EXPECT_FALSE(hero.showSkull) << "a burnt gem kills without the effect";
  EXPECT_EQ(flow.gameState, GAMESTATE::LOSE);
}

TEST(PinLevelList, AStoredLevelPastTheLastComesRoundAgain) {
  // 23 in a list of 10 wraps to 3. A plain C++ remainder of -1 would stay -1, so the negative case
  // pins that it comes out as 9, and an empty list must give 0 without a division by zero.
  const std::tuple<int, int, int> cases[] = {{0, 10, 0}, {9, 10, 9}, {10, 10, 0}, {23, 10, 3}, {-1, 10, 9}, {5, 0, 0}};
  for (auto [level, count, index] : cases) EXPECT_EQ(LevelListIndex(level, count), index) << level << "/" << count;
}

// ---- pins -----------------------------------------------------------------------------------

TEST(PinMotionRules, APulledPinSlidesAtFourUnitsASecondAndABlockedOneReturnsToItsStart) {
  PinMotion pin;
  pin._moveType = MOVETYPE::LEFT;
  // For a pin with a direction, Start records the given position as the place to return to.
  pin.Start({1.0f, 2.0f});
  EXPECT_EQ(pin.vStartPos, (Vec2{1.0f, 2.0f}));
  EXPECT_FALSE(pin.PhysicsStep(0.02f, {1, 2}).velocity) << "a resting pin does nothing";
  pin.Pull();
  auto step = pin.PhysicsStep(0.02f, {1, 2});
  ASSERT_TRUE(step.velocity);
  EXPECT_EQ(*step.velocity, (Vec2{-4.0f, 0.0f}));
  pin.Pull();  // pulling a moving pin changes nothing
  EXPECT_EQ(*pin.PhysicsStep(0.02f, {1, 2}).velocity, (Vec2{-4.0f, 0.0f}));

  // Contact at the tip turns an outgoing pin round; true says that it did turn.
  EXPECT_TRUE(pin.TipContact());
  EXPECT_FALSE(pin.LeftScreen(GAMESTATE::PLAYING)) << "a returning pin stays listed";
  // Puts the pin half a unit left of its start, as if it had slid there, so the way back has a
  // known length.
  Vec2 at{0.5f, 2.0f};
  const int steps = Frames(2000, [&] {
    step = pin.PhysicsStep(0.02f, at);
    // On the way back a step hands out a position in place of a velocity. The test feeds it into
    // the next step, as the moved body would.
    if (step.position) at = *step.position;
    return !pin.beginMove;
  });
  ASSERT_GT(steps, 0);
  EXPECT_NEAR(at.x, 1.0f, 0.003f);
  EXPECT_FALSE(pin.moveBack);
}

TEST(PinMotionRules, AFreePinTogglesBetweenItsShiftedPointsOnePullPerMove) {
  PinMotion pin;
  pin._moveType = MOVETYPE::FREE;
  // Both ends are authored with an offset of 20 on each axis, which Start takes off: 20 becomes 0
  // and 23 becomes 3. The position passed to Start is ignored for a free pin, which the 99s make
  // visible.
  pin.vStartPos = {20.0f, 20.0f};
  pin.vEndPos = {23.0f, 20.0f};
  pin.Start({99, 99});
  EXPECT_EQ(pin.vStartPos, (Vec2{0.0f, 0.0f}));
  EXPECT_EQ(pin.vEndPos, (Vec2{3.0f, 0.0f}));
  Vec2 at{0, 0};
  auto run = [&] {
    return Frames(5000, [&] {
      auto s = pin.PhysicsStep(0.02f, at);
      if (s.position) at = *s.position;
      return !pin.beginMove;
    });
  };
  pin.Pull();
  ASSERT_GT(run(), 0);
  EXPECT_NEAR(at.x, 3.0f, 0.003f);
  // For a free pin this flag outlives the move and records which end it rests at, so the next pull
  // knows to go back. A pin with a direction clears it once it is home.
  EXPECT_TRUE(pin.moveBack) << "it rests at its end";
  pin.Pull();
  ASSERT_GT(run(), 0);
  EXPECT_NEAR(at.x, 0.0f, 0.003f);
  EXPECT_FALSE(pin.moveBack);
}

TEST(PinMotionRules, LeavingTheScreenUnlistsOnlyDuringPlayAndNotWhileReturning) {
  struct Case {
    GAMESTATE state;
    bool returning, goes;
  };
  for (const Case c : {Case{GAMESTATE::PLAYING, false, true}, Case{GAMESTATE::PLAYING, true, false},
                       Case{GAMESTATE::WIN, false, false}, Case{GAMESTATE::LOSE, false, false}}) {
    PinMotion pin;
    pin.beginMove = true;
    pin.moveBack = c.returning;
    EXPECT_EQ(pin.LeftScreen(c.state), c.goes) << static_cast<int>(c.state) << c.returning;
  }
  // The four numbers are the least x and y, then the greatest x and y. With the right edge at 3, a
  // box starting at 2.9 still overlaps and one starting at 3.1 does not.
  const Rect2 camera{-3, -5, 3, 5};
  EXPECT_TRUE(camera.Overlaps({2.9f, 0, 4, 1}));
  EXPECT_FALSE(camera.Overlaps({3.1f, 0, 4, 1}));
}

// ---- clips ----------------------------------------------------------------------------------

TEST(PinAnimTrack, AOneShotStaysCurrentAndIsNotReplayedUnderTheSameNameUnlessAlways) {
  // A clip holds its length, whether it loops, and the time of its event if it has one. The attack
  // lasts 0.6 s and strikes at 0.3 s.
  const ClipTable clips = {{"attack", {0.6f, false, 0.3f}}, {"idle", {1.0f, true, {}}}};
  AnimTrack track(&clips);
  track.Play("attack", false);
  auto fired = track.Advance(0.35f);
  ASSERT_EQ(fired.events.size(), 1u) << "the strike at 0.3 s";
  // 0.35 and 0.3 add up to 0.65, past the clip's 0.6, so this advance completes it.
  fired = track.Advance(0.3f);
  ASSERT_EQ(fired.completed.size(), 1u);
  EXPECT_EQ(track.current(), "attack");
  track.Play("attack", false);  // the same name: not replayed
  EXPECT_TRUE(track.Advance(1.0f).events.empty());
  // Forcing the replay also sets the clip's time back to zero, so the strike at 0.3 s fires a
  // second time.
  track.Play("attack", false, /*always=*/true);
  EXPECT_EQ(track.Advance(0.35f).events.size(), 1u);
  track.Play("idle", true);
  // 2.5 s runs past the end of the one-second loop twice, yet a single advance reports one
  // completion.
  EXPECT_EQ(track.Advance(2.5f).completed.size(), 1u);
  EXPECT_FALSE(track.done()) << "a loop goes on";
}

// ---- the hero -------------------------------------------------------------------------------

class HeroRules : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears the way for walking, so a test needs to set only the condition it is about.
    flow.playerMove = true;
    flow.keyPinsLeft = 0;
  }
  // n physics steps of 0.02 s with frame time between them.
  void Run(int steps, const HeroProbes& probes) {
    for (int i = 0; i < steps; ++i) {
      // The decision comes first, then the hero's clips and delays, then the end sequence, so an
      // outcome raised in a step starts counting in that same step.
      hero.PhysicsStep(probes);
      hero.Advance(0.02);
      flow.end.Advance(0.02);
    }
  }
  std::optional<bool> RunToReport(int maxSteps, const HeroProbes& probes) {
    for (int i = 0; i < maxSteps; ++i) {
      // Goes one step at a time so that the run stops on the report and does not pass it.
      Run(1, probes);
      if (auto r = flow.end.TakeReport()) return r;
    }
    return std::nullopt;
  }
  const ClipTable clips = {{"open", {0.8f, false, {}}}, {"attack", {0.6f, false, 0.3f}}, {"lose", {1.0f, false, {}}}};
  PinFlow flow;
  // Built from the two members above it. Members are initialised in the order they are declared,
  // so the flow and the clips must stay before the hero.
  HeroBrain hero{flow, &clips};
  // The first two entries are what the hero meets in its way and what it could jump over, both
  // nothing here; the third says it stands on ground.
  const HeroProbes grounded{{}, {}, true};
};

TEST_F(HeroRules, WalksOnlyOnceEveryKeyPinIsGoneGroundedAndAQuarterSecondLater) {
  struct Case {
    const char* why;
    int keyPins;
    bool ground, sword, playerMove, walks;
  };
  // An armed hero does not set off by itself even when the way is free; a direction marker is what
  // starts it, as a later test shows.
  for (const Case c : {Case{"free", 0, true, false, true, true}, Case{"a key pin left", 1, true, false, true, false},
                       Case{"in the air", 0, false, false, true, false}, Case{"armed", 0, true, true, true, false},
                       Case{"a level without key pins", 0, true, false, false, false}}) {
    PinFlow f;
    f.keyPinsLeft = c.keyPins;
    f.playerMove = c.playerMove;
    HeroBrain h(f, &clips);
    h.isTakeSword = c.sword;
    const HeroProbes probes{{}, {}, c.ground};
    // Twelve steps of 0.02 s make 0.24 s, just short of the quarter second; the three that follow
    // bring it to 0.30 s.
    for (int i = 0; i < 12; ++i) {  // 0.24 s: not yet
      h.PhysicsStep(probes);
      h.Advance(0.02);
    }
    EXPECT_FALSE(h.beginMove) << c.why;
    for (int i = 0; i < 3; ++i) {
      h.PhysicsStep(probes);
      h.Advance(0.02);
    }
    EXPECT_EQ(h.beginMove, c.walks) << c.why;
    EXPECT_EQ(h.velocity.x > 0.0f, c.walks) << c.why;
  }
}

TEST_F(HeroRules, APinInTheWayStopsOnlyAnUnarmedHeroInBothDirections) {
  for (float facing : {1.0f, -1.0f})
    for (bool sword : {false, true}) {
      PinFlow f;
      f.playerMove = true;
      HeroBrain h(f, &clips);
      h.facing = facing;
      h.isTakeSword = sword;
      // Sets the walking state directly, which skips the quarter-second wait, so a single physics
      // step shows the effect of the pin.
      h.beginMove = true;
      h.isMoveLeft = facing < 0;
      h.isMoveRight = facing > 0;
      h.PhysicsStep({{Constants::TAG_STICKBARRIE, "Pin"}, {}, true});
      EXPECT_EQ(h.velocity.x, sword ? facing * h.moveSpeed : 0.0f) << facing << sword;
      EXPECT_EQ(h.anim.current(), sword ? "move_sword" : "idle");
    }
}

TEST_F(HeroRules, JumpsOverStonesAndChanButNotFallingStonesOrBottomWalls) {
  struct Case {
    Seen ahead;
    bool jumps;
  };
  // A falling stone carries the same tag as a resting one and differs by name alone, so the rule
  // has to look at both.
  for (const Case& c : {Case{{Constants::TAG_STONE, "Rock"}, true}, Case{{kTagChan, "Block"}, true},
                        Case{{Constants::TAG_STONE, kNameFallingStone}, false}, Case{{kTagWallBottom, "Wall"}, false},
                        Case{{"Untagged", "Box"}, false}}) {
    PinFlow f;
    f.playerMove = true;
    HeroBrain h(f, &clips);
    h.beginMove = h.isMoveRight = true;
    h.PhysicsStep({{}, c.ahead, true});
    EXPECT_EQ(h.isJump, c.jumps) << c.ahead.tag << "/" << c.ahead.name;
    if (c.jumps) {
      EXPECT_EQ(h.velocity.y, 4.0f);
    }
  }
}

TEST_F(HeroRules, ContactsKillUnderTheirGates) {
  // Head and body have separate rules: a stone kills on the head but not on the body, and neither
  // kind of contact kills once the game is won or lost.
  struct Case {
    Seen other;
    bool head;
    GAMESTATE state;
    bool dies;
  };
  const Case cases[] = {
      {{kTagTrapOther, "Spikes"}, false, GAMESTATE::PLAYING, true},
      {{kTagArrow, "Arrow"}, false, GAMESTATE::PLAYING, true},
      {{kTagTrapOther, "Spikes"}, false, GAMESTATE::WIN, false},
      {{Constants::TAG_STONE, "Rock"}, true, GAMESTATE::PLAYING, true},
      {{Constants::TAG_STONE, kNameFallingStone}, true, GAMESTATE::PLAYING, true},
      {{"Untagged", kNameSword}, true, GAMESTATE::PLAYING, true},
      {{Constants::TAG_LAVA, "Lava"}, true, GAMESTATE::LOSE, false},
      {{Constants::TAG_LAVA, "Lava"}, false, GAMESTATE::PLAYING, false},  // lava kills by its own rule
      {{Constants::TAG_STONE, "Rock"}, false, GAMESTATE::PLAYING, false},
  };
  for (const Case& c : cases) {
    PinFlow f;
    f.gameState = c.state;
    HeroBrain h(f, &clips);
    // A body contact also returns whether the thing was an arrow, whether or not it killed; a head
    // contact returns nothing.
    if (c.head)
      h.OnHeadContact(c.other);
    else
      EXPECT_EQ(h.OnBodyContact(c.other), c.other.tag == kTagArrow);
    EXPECT_EQ(!h.alive(), c.dies) << c.other.tag << "/" << c.other.name << " head " << c.head;
  }
}

TEST_F(HeroRules, AGemWinIsFinalAfterOneSecondUnlessTheHeroDiesFirst) {
  hero.OnWin(true);
  EXPECT_EQ(hero.anim.current(), "open");
  EXPECT_EQ(flow.gameState, GAMESTATE::PLAYING) << "not yet final";
  // 45 steps come to 0.9 s, inside the second during which a gem win can still be lost.
  Run(45, {});  // 0.9 s
  hero.OnBodyContact({kTagTrapOther, "Spikes"});
  EXPECT_EQ(RunToReport(600, {}), false) << "the death within the second loses the level";

  PinFlow f;
  HeroBrain h(f, &clips);
  h.OnWin(true);
  std::optional<bool> report;
  int steps = 0;
  for (; steps < 600 && !report; ++steps) {
    h.Advance(0.02);
    f.end.Advance(0.02);
    report = f.end.TakeReport();
    // The count starts at 0, so 51 steps have run here and the time is 1.02 s, just past the point
    // where the win becomes final.
    if (steps == 50) {
      EXPECT_EQ(f.gameState, GAMESTATE::WIN);
      h.OnBodyContact({kTagTrapOther, "Spikes"});
      EXPECT_TRUE(h.alive()) << "after the second the win holds";
    }
  }
  EXPECT_EQ(report, true);
  EXPECT_NEAR(steps * 0.02, 6.5, 0.03) << "final at 1 s, reported 5.5 s later";
}

TEST_F(HeroRules, TheArmedAttackKillsAtTheClipsEvent) {
  hero.OnAttackEnemy(3);
  EXPECT_TRUE(hero.enemiesToKill.empty());
  // The clip strikes at 0.3 s: 14 steps reach 0.28 s, and the next advance takes it to 0.32 s. The
  // hero does not touch the enemy itself but puts its id, here 3, in a list for others to act on.
  for (int i = 0; i < 14; ++i) hero.Advance(0.02);  // 0.28 s
  EXPECT_TRUE(hero.enemiesToKill.empty());
  hero.Advance(0.04);
  ASSERT_EQ(hero.enemiesToKill.size(), 1u);
  EXPECT_EQ(hero.enemiesToKill[0], 3);
}

TEST_F(HeroRules, ADirectionMarkerTurnsTheHeroAndStartsAnArmedOne) {
  hero.isTakeSword = true;
  hero.OnChangeDir(-1.0f);
  EXPECT_EQ(hero.facing, -1.0f);
  EXPECT_TRUE(hero.isMoveLeft);
  EXPECT_TRUE(hero.beginMove);
  // One step is enough, because a marker starts the hero without the quarter-second wait.
  Run(1, grounded);
  EXPECT_EQ(hero.velocity.x, -hero.moveSpeed);
}

// ---- hostages -------------------------------------------------------------------------------

TEST(HostageRules, TheHeroReachingTheHostageWinsAtOnceAndLaterDeathsAreIgnored) {
  const ClipTable clips = {{"win", {0.5f, false, {}}}, {"open", {0.5f, false, {}}}};
  PinFlow flow;
  flow.questType = QUEST_TYPE::SAVE_HOSTAGE;
  HeroBrain hero(flow, &clips);
  HostageBrain hostage(flow, &clips);
  hostage.hero = &hero;
  hostage.OnContact({kTagBodyPlayer, "Hero"});
  // Unlike a gem win, this one is final in the same call, so the spikes that follow have no second
  // in which to undo it.
  EXPECT_EQ(flow.gameState, GAMESTATE::WIN);
  hero.OnBodyContact({kTagTrapOther, "Spikes"});
  EXPECT_TRUE(hero.alive());
  std::optional<bool> report;
  for (int i = 0; i < 600 && !report; ++i) {
    hero.Advance(0.02);
    hostage.Advance(0.02);
    flow.end.Advance(0.02);
    report = flow.end.TakeReport();
  }
  EXPECT_EQ(report, true);
  EXPECT_TRUE(hostage.heartsShown);
  // When the "win" clip ends the hostage goes on to "win2", so this also shows that the first clip
  // ran to its end.
  EXPECT_EQ(hostage.anim.current(), "win2");
}

TEST(HostageRules, WithNoHeroAliveTheWinAndTheHazardsStillEndTheLevel) {
  const ClipTable clips = {{"win", {0.5f, false, {}}}};
  PinFlow flow;
  HostageBrain hostage(flow, &clips);  // no hero in this level (or it is gone)
  flow.gameState = GAMESTATE::PLAYING;
  // The clip is started without the hero's contact, so the game is still in play and the gas below
  // can still kill.
  hostage.anim.Play("win", false, true);
  // 40 steps make 0.8 s, beyond the 0.5 s clip. Its end is where the hostage would turn to the
  // hero, so a null pointer has to be tolerated there.
  for (int i = 0; i < 40; ++i) hostage.Advance(0.02);  // the win clip ends: no hero to call
  EXPECT_EQ(hostage.anim.current(), "win2");
  hostage.OnContact({Constants::TAG_GAS, "Gas"});
  EXPECT_EQ(hostage._charStage, CHAR_STATE::DIE);
  std::optional<bool> report;
  for (int i = 0; i < 600 && !report; ++i) {
    flow.end.Advance(0.02);
    report = flow.end.TakeReport();
  }
  EXPECT_EQ(report, false) << "the hostage's death is reported as a loss";
}

TEST(HostageRules, HazardsKillTheHeroWithoutEffectWhileTheGameIsNotWon) {
  // The arrow is given by name under an unrelated tag, because the hostage recognises it by name,
  // while the hero's own body rule goes by tag.
  for (const Seen& s : {Seen{Constants::TAG_LAVA, "Lava"}, Seen{kTagTrapOther, "Saw"}, Seen{"x", kTagArrow},
                        Seen{Constants::TAG_GAS, "Gas"}})
    for (GAMESTATE state : {GAMESTATE::PLAYING, GAMESTATE::WIN}) {
      PinFlow flow;
      flow.gameState = state;
      HeroBrain hero(flow, nullptr);
      HostageBrain hostage(flow, nullptr);
      hostage.hero = &hero;
      hostage.OnContact(s);
      EXPECT_EQ(hero.alive(), state == GAMESTATE::WIN) << s.tag << s.name;
      if (!hero.alive()) {
        // These deaths come without the effect, in contrast to the saw's.
        EXPECT_FALSE(hero.showSkull);
      }
    }
}

// ---- enemies --------------------------------------------------------------------------------

TEST(EnemyRules, FacingPlusOneIsLeftAndAMeleeChasesWhatItSees) {
  PinFlow flow;
  HeroBrain hero(flow, nullptr);
  EnemyBrain enemy(flow, nullptr, ENEMY_TYPE::MELEE);
  enemy.hero = &hero;
  enemy.moveSpeed = 2.0f;
  enemy.facing = 1.0f;  // faces left
  EnemyProbes p;
  p.ground = true;
  p.left = {kTagBodyPlayer, "Hero"};
  p.targetX = 0.0f;
  // The second argument is the enemy's own x. At 3 with the target at 0 it stands to the right and
  // must face +1, which is left; with the target at 5 it stands to the left and turns to -1.
  enemy.PhysicsStep(p, 3.0f);
  EXPECT_EQ(enemy.velocity.x, -2.0f) << "+1 walks left";
  EXPECT_EQ(enemy.facing, 1.0f) << "right of its target: +1";
  EXPECT_EQ(enemy.anim.current(), "run");
  enemy.facing = -1.0f;
  p.left = {};
  p.right = {kTagBodyPlayer, "Hero"};
  p.targetX = 5.0f;
  enemy.PhysicsStep(p, 3.0f);
  EXPECT_EQ(enemy.velocity.x, 2.0f);
  EXPECT_EQ(enemy.facing, -1.0f);
  // A pin or a Chan between them hides the hero.
  EnemyBrain blind(flow, nullptr, ENEMY_TYPE::MELEE);
  blind.hero = &hero;
  // The probe reports the pin it met and not the hero behind it, so the enemy has nothing to chase
  // although its hero pointer is set.
  p.right = {Constants::TAG_STICKBARRIE, "Pin"};
  blind.PhysicsStep(p, 3.0f);
  EXPECT_EQ(blind.velocity.x, 0.0f);
}

TEST(EnemyRules, InReachAMeleeStrikesAnUnarmedHeroAndAnArmedHeroStrikesIt) {
  const ClipTable clips = {{"attack", {0.6f, false, 0.3f}}};
  for (bool armed : {false, true}) {
    PinFlow flow;
    HeroBrain hero(flow, &clips);
    hero.isTakeSword = armed;
    EnemyBrain enemy(flow, &clips, ENEMY_TYPE::MELEE);
    enemy.hero = &hero;
    // The id is how the hero's strike names its victim, so it is set to a value that can be
    // recognised below.
    enemy.id = 7;
    EnemyProbes p;
    p.ground = true;
    p.attack = {kTagBodyPlayer, "Hero"};
    // The enemy's step starts the fight in both cases: it strikes an unarmed hero itself, but
    // makes an armed one begin its attack. The blow then lands at 0.3 s of the attacker's clip,
    // which the 0.6 s below cover.
    enemy.PhysicsStep(p, 0.0f);
    for (int i = 0; i < 30; ++i) {
      enemy.Advance(0.02);
      hero.Advance(0.02);
    }
    EXPECT_EQ(hero.alive(), armed);
    EXPECT_EQ(flow.gameState, armed ? GAMESTATE::PLAYING : GAMESTATE::LOSE);
    if (armed) {
      ASSERT_EQ(hero.enemiesToKill.size(), 1u);
      EXPECT_EQ(hero.enemiesToKill[0], 7);
    }
  }
}

TEST(EnemyRules, ARangeEnemyIgnoresAnUnarmedHeroInReachButShootsAnArmedOne) {
  const ClipTable clips = {{"attack", {0.6f, false, 0.3f}}};
  for (bool armed : {false, true}) {
    PinFlow flow;
    HeroBrain hero(flow, &clips);
    hero.isTakeSword = armed;
    EnemyBrain enemy(flow, &clips, ENEMY_TYPE::RANGE);
    enemy.hero = &hero;
    EnemyProbes p;
    p.ground = true;
    p.attack = {kTagBodyPlayer, "Hero"};
    enemy.PhysicsStep(p, 0.0f);
    // 0.4 s takes the clip past its strike at 0.3 s. The enemy raises a flag there and makes no
    // arrow itself.
    for (int i = 0; i < 20; ++i) enemy.Advance(0.02);
    EXPECT_EQ(enemy.shootArrow, armed);
  }
}

TEST(EnemyRules, TheLastEnemyOfAKillQuestWinsThroughTheWinShow) {
  PinFlow flow;
  flow.questType = QUEST_TYPE::KILL;
  // The count is set by hand here and the enemies take themselves off it when they die. The win
  // depends on it reaching 0, so a second blow on a dead enemy must not lower it again.
  flow.enemiesLeft = 2;
  HeroBrain hero(flow, nullptr);
  EnemyBrain a(flow, nullptr, ENEMY_TYPE::MONSTER), b(flow, nullptr, ENEMY_TYPE::RANGE);
  a.hero = b.hero = &hero;
  EXPECT_FALSE(a.OnBodyContact({"Untagged", "Box"}));
  a.OnHeadContact({Constants::TAG_CHEST, "Chest"});
  a.OnHeadContact({Constants::TAG_CHEST, "Chest"});  // dies once
  EXPECT_EQ(flow.enemiesLeft, 1);
  EXPECT_TRUE(b.OnBodyContact({kTagArrow, "Arrow"}));
  EXPECT_EQ(flow.enemiesLeft, 0);
  double t = 0.0;
  std::optional<bool> report;
  for (int i = 0; i < 600 && !report; ++i) {
    // The win show runs on the hero's clock, so without this call the end sequence would never be
    // given an outcome. The enemies are dead and need no time.
    hero.Advance(0.02);
    flow.end.Advance(0.02);
    t += 0.02;
    report = flow.end.TakeReport();
  }
  EXPECT_EQ(report, true);
  EXPECT_NEAR(t, 6.5, 0.03) << "0.5 + 0.5 for the show, then the end's 5.5";
}

}  // namespace
}  // namespace Pin

namespace Pin {
namespace {

TEST(ChestRules, TheHeroReachingTheChestWinsAtOnceAndOpensItAfterAFifthOfASecond) {
  PinFlow flow;
  HeroBrain hero(flow, nullptr);
  // The second argument is how long the opening lasts, and the particles wait for it.
  ChestBrain chest(flow, 0.6f);
  chest.hero = &hero;
  chest.OnContact({kTagBodyPlayer, "Hero"});
  EXPECT_EQ(flow.gameState, GAMESTATE::WIN) << "final at once";
  EXPECT_TRUE(chest.frozen);
  hero.OnBodyContact({kTagTrapOther, "Spikes"});
  EXPECT_TRUE(hero.alive()) << "later deaths are ignored";
  chest.Advance(0.1);
  EXPECT_FALSE(chest.opening);
  // 0.1 and 0.11 add up to 0.21 s, just past the fifth of a second before the lid moves. The 0.61
  // s that follow outlast the 0.6 s opening.
  chest.Advance(0.11);
  EXPECT_TRUE(chest.opening);
  chest.Advance(0.61);
  EXPECT_TRUE(chest.openParticles);
}

TEST(ChestRules, OnlyTheFirstLavaBurnsTheChestAndOnlyWhileTheHeroPlays) {
  struct Case {
    GAMESTATE state;
    bool touchedBefore, burns;
  };
  for (const Case c : {Case{GAMESTATE::PLAYING, false, true}, Case{GAMESTATE::WIN, false, false},
                       Case{GAMESTATE::PLAYING, true, false}}) {
    PinFlow flow;
    HeroBrain hero(flow, nullptr);
    ChestBrain chest(flow, 0.6f);
    chest.hero = &hero;
    // The first lava uses up the chest's one chance to burn even when it has no effect, so a
    // second touch does nothing although the hero is playing again.
    if (c.touchedBefore) {
      hero.pState = P_STATE::WIN;  // the first lava met a hero not exactly playing
      chest.OnContact({Constants::TAG_LAVA, "Lava"});
      hero.pState = P_STATE::PLAYING;
    }
    flow.gameState = c.state;
    chest.OnContact({Constants::TAG_LAVA, "Lava"});
    EXPECT_EQ(chest.hidden, c.burns);
    EXPECT_EQ(!hero.alive(), c.burns);
  }
}

TEST(SawRules, TheSawKillsTheHeroWithTheEffectUnlessTheLevelIsWon) {
  for (GAMESTATE state : {GAMESTATE::PLAYING, GAMESTATE::WIN}) {
    PinFlow flow;
    flow.gameState = state;
    HeroBrain hero(flow, nullptr);
    SawContact({kTagBodyPlayer, "Hero"}, flow, &hero);
    SawContact({"Untagged", "Box"}, flow, &hero);
    EXPECT_EQ(hero.alive(), state == GAMESTATE::WIN);
    // The saw asks for the effect, unlike a burnt gem or a hazard at the hostage, so the flag has
    // to follow the death exactly.
    EXPECT_EQ(hero.showSkull, state != GAMESTATE::WIN);
  }
  PinFlow flow;
  SawContact({kTagBodyPlayer, "Hero"}, flow, nullptr);  // no hero: nothing to do
  EXPECT_EQ(flow.gameState, GAMESTATE::PLAYING);
}

}  // namespace
}  // namespace Pin

namespace Pin {
namespace {

TEST(SwordRules, AFallingSwordKillsAndTheHeroTakesOne) {
  PinFlow flow;
  HeroBrain hero(flow, nullptr);
  struct Case {
    Seen other;
    bool falling, armed;
    // SwordContact just reports what the touch means in these three flags; carrying it out is left
    // to the caller.
    bool taken, hostageDies, enemyDies;
  };
  const Seen enemy{"Enemy", "Guard", 3};
  const Case cases[] = {
      {{kTagBodyPlayer, "Hero"}, true, false, true, false, false},
      {{"Untagged", kNameHostage}, true, false, false, true, false},
      {{"Untagged", kNameHostage}, true, true, false, false, false},  // the hero carries one
      {{"Untagged", kNameHostage}, false, false, false, false, false},  // lying still
      {enemy, true, false, false, false, true},
      {enemy, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    // One hero serves all the cases, so whether it is armed is set afresh before each touch.
    hero.isTakeSword = c.armed;
    const SwordTouch t = SwordContact(c.other, c.falling, &hero);
    EXPECT_EQ(t.takenByHero, c.taken) << c.other.name;
    EXPECT_EQ(t.killsHostage, c.hostageDies) << c.other.name << c.falling << c.armed;
    EXPECT_EQ(t.killsEnemy, c.enemyDies) << c.other.name << c.falling;
  }
  // Comes last because the hero is shared and stays dead. Its death also switches off the falling
  // sword's power over enemies.
  hero.OnPlayerDie(false);
  EXPECT_FALSE(SwordContact(enemy, true, &hero).killsEnemy) << "unless the hero is dead";
}

}  // namespace
}  // namespace Pin
