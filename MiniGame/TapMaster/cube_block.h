#pragma once
// The rules of TapMaster with no engine in sight: a block of cubes, each with an arrow along an
// axis; a tapped cube leaves along its arrow when no cube still at home stands ahead of it on its
// line; an armed spell removes a tapped cube whatever stands in its way; the level is won when
// every cube is gone. Every level is generated from its number and a random source.
#include <cstdint>
#include <functional>
#include <vector>

#include "MiniGame/host/puzzle_rules.h"

namespace TapMaster {

enum class CubeDirection : int32_t { Up = 0, Down = 1, Left = 2, Right = 3, Front = 4, Back = 5 };
inline constexpr int kCubeDirectionCount = 6;

struct GridStep {
  int x = 0, y = 0, z = 0;
};

GridStep DirectionVector(CubeDirection dir);
CubeDirection Opposite(CubeDirection dir);
// The first direction of the pair: Up, Left or Front. It selects the line an arrow runs along.
CubeDirection AxisGroup(CubeDirection dir);
const char* DirectionName(CubeDirection dir);

// A uniform integer from a to b, both ends included: the game's one random source.
using DrawInclusive = std::function<int(int a, int b)>;

struct LevelData {
  int countX = 2, countY = 1, countZ = 2;
  int total() const { return countX * countY * countZ; }
};

// The block size for a level number; any number works, a negative one plays like 1 to 10.
LevelData CreateLevelData(int32_t currentLevel, const DrawInclusive& draw);
// Spells granted for a block of `total` cubes.
int SpellsFor(int total);

// Selects a family of cubes for the arrow fix-up.
enum class Axis : int32_t { x = 0, y = 1, z = 2 };

enum class CubeState { Home, Flying, Removed };

struct Cube {
  int ID = 0;
  int x = 0, y = 0, z = 0;  // grid cell; the home position is the cell times (1 - spacing)
  CubeDirection direction = CubeDirection::Up;
  CubeState state = CubeState::Home;
};

// Whether `other` stands ahead of `cube` on the line its arrow runs along (wherever `other` is).
bool StandsAhead(const Cube& cube, const Cube& other);

enum class TapResult {
  Ignored,  // not a cube at home (already gone, or no such cube)
  Blocked,  // a cube stands in the way: nothing happens
  Flew,     // the way was clear: the cube leaves along its arrow
  Spelled,  // an armed spell removed it
};

using Communication::MoveResult;
using Communication::Outcome;

// A level to make: the block's size and the random source for its arrows.
struct BlockLevel {
  LevelData size;
  DrawInclusive draw;
};

// A move: a tap on a cube, with a spell armed first when `spell`.
struct TapMove {
  int id = 0;
  bool spell = false;
};

class CubeBlock {
 public:
  using Level = BlockLevel;
  using Move = TapMove;

  // The common shape of the games' rules: Spawn; a tap that sends a cube away (a blocked one, a
  // cube not at home, a spell with none left, or any tap once won, is refused and changes
  // nothing); won, or still playing: a block cannot be lost.
  void StartLevel(const BlockLevel& level) { Spawn(level.size, level.draw); }
  MoveResult ApplyMove(const TapMove& move);
  Outcome outcome() const { return won() ? Outcome::Won : Outcome::Playing; }

  // Makes the block of `level`: cubes in z, x, y order (y innermost), random arrows, then the
  // pass that turns arrows pointing against another cube on their line.
  void Spawn(const LevelData& level, const DrawInclusive& draw);

  // No cube still at home ahead of this one along its arrow.
  bool IsFree(int id) const;
  // The ids of the cubes at home that a tap would send away now.
  std::vector<int> FreeCubes() const;

  TapResult Tap(int id);

  // The delete button: arms a spell when one is left (false, and the button goes dead, when not).
  bool ArmSpell();
  void CancelSpell() { spellReady_ = false; }

  // The same level again: every cube home, arrows kept, the spells given back.
  void Restart();

  const std::vector<Cube>& cubes() const { return cubes_; }
  const LevelData& level() const { return level_; }
  int levelTarget() const { return levelTarget_; }
  int spellAmount() const { return spellAmount_; }
  bool spellReady() const { return spellReady_; }
  bool deleteClickable() const { return deleteClickable_; }
  bool won() const { return !cubes_.empty() && levelTarget_ <= 0; }

  // The arrow fix-up steps, open for tests of their own.
  void SetDirection(Cube& cube, CubeDirection dir) { cube.direction = dir; }
  void CheckingDir(Cube& cube);
  Cube& cube(int id) { return cubes_[static_cast<size_t>(id)]; }
  // Replaces the block by hand-placed cubes (tests, and a level made elsewhere).
  void SetCubes(const LevelData& level, std::vector<Cube> cubes);

 private:
  std::vector<int> GetCubesOnFlat(const Cube& cube, Axis axis) const;
  void ResetDir(int id, const DrawInclusive& draw);
  void ResetCounters();

  LevelData level_;
  std::vector<Cube> cubes_;
  int levelTarget_ = 0;
  int spellAmount_ = 0;
  bool spellReady_ = false;
  bool deleteClickable_ = true;
};

}  // namespace TapMaster
