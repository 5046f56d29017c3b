/*
 * Builds a block of arrowed cubes and plays taps on it. Spawn lays out the grid, draws the arrows
 * and turns some that oppose each other; after that Tap takes cubes out of Home, with IsFree as
 * the judge and an armed spell as the way round it. A cube's ID must equal its index in cubes_,
 * because lookups by ID index straight into the vector. levelTarget_ starts at the cube count and
 * drops once for each cube that leaves, which is what won() reads.
 */
#include "MiniGame/TapMaster/cube_block.h"

namespace TapMaster {

namespace {

CubeDirection RandomDirection(const DrawInclusive& draw) {
  return static_cast<CubeDirection>(draw(0, kCubeDirectionCount - 1));
}

// A random arrow other than `dirCompare`. A source that keeps repeating it (a scripted one) must
// not hang the level: past a bound the next arrow round the compass is taken.
CubeDirection GetEnumValue(CubeDirection dirCompare, const DrawInclusive& draw) {
  constexpr int kMaxDraws = 64;
  for (int i = 0; i < kMaxDraws; ++i) {
    const CubeDirection dir = RandomDirection(draw);
    if (dir != dirCompare) return dir;
  }
  // Back (5) gives (5 + 1) % 6 = 0, which is Up; the result is never dirCompare itself.
  return static_cast<CubeDirection>((static_cast<int>(dirCompare) + 1) % kCubeDirectionCount);
}

// Whether two cubes share the line an arrow of `group` runs along.
bool OnLine(const Cube& a, const Cube& b, CubeDirection group) {
  // Expects a value from AxisGroup: Down, Right and Back match no case and give false.
  switch (group) {
    case CubeDirection::Up: return a.x == b.x && a.z == b.z;
    case CubeDirection::Left: return a.y == b.y && a.z == b.z;
    case CubeDirection::Front: return a.x == b.x && a.y == b.y;
    default: return false;
  }
}

}  // namespace

GridStep DirectionVector(CubeDirection dir) {
  switch (dir) {
    case CubeDirection::Up: return {0, 1, 0};
    case CubeDirection::Down: return {0, -1, 0};
    case CubeDirection::Left: return {-1, 0, 0};
    case CubeDirection::Right: return {1, 0, 0};
    case CubeDirection::Front: return {0, 0, 1};
    case CubeDirection::Back: return {0, 0, -1};
  }
  return {};
}

// Relies on each pair holding an even value and the odd one after it: Left (2) gives 3, Right (3)
// gives 2.
CubeDirection Opposite(CubeDirection dir) {
  const int value = static_cast<int>(dir);
  return static_cast<CubeDirection>(value % 2 == 0 ? value + 1 : value - 1);
}

// Integer division drops the odd bit: Back is 5 / 2 * 2 = 4, which is Front.
CubeDirection AxisGroup(CubeDirection dir) { return static_cast<CubeDirection>(static_cast<int>(dir) / 2 * 2); }

const char* DirectionName(CubeDirection dir) {
  static constexpr const char* kNames[] = {"Up", "Down", "Left", "Right", "Front", "Back"};
  const int value = static_cast<int>(dir);
  return value >= 0 && value < kCubeDirectionCount ? kNames[value] : "?";
}

LevelData CreateLevelData(int32_t currentLevel, const DrawInclusive& draw) {
  LevelData level;
  if (currentLevel == 0) {
    level = {2, 1, 2};
  } else if (currentLevel <= 10) {  // negative levels too
    level.countX = 2;
    level.countY = 2;
    level.countZ = draw(2, 3);
  } else if (currentLevel <= 30) {
    level.countX = draw(3, 5);
    level.countY = draw(3, 5);
    level.countZ = draw(3, 5);
  } else if (currentLevel <= 70) {
    level = {5, 5, 5};
  } else {
    level.countX = draw(6, 7);
    level.countY = draw(6, 7);
    level.countZ = draw(6, 7);
  }
  return level;
}

int SpellsFor(int total) {
  // Tested from the largest down, so the first match wins: 7x7x7 is 343 cubes and gets 4 spells,
  // 6x6x6 is 216 and gets 3, 5x5x5 is 125 and gets 1.
  if (total >= 343) return 4;
  if (total >= 216) return 3;
  if (total >= 150) return 2;
  return 1;
}

void CubeBlock::Spawn(const LevelData& level, const DrawInclusive& draw) {
  std::vector<Cube> cubes;
  cubes.reserve(static_cast<size_t>(level.total()));
  for (int z = 0; z < level.countZ; ++z)
    for (int x = 0; x < level.countX; ++x)
      for (int y = 0; y < level.countY; ++y) {
        Cube cube;
        // The loop order fixes the ID: in a 2x1x2 block the cube at x 1, y 0, z 1 gets ID 3.
        cube.ID = static_cast<int>(cubes.size());
        cube.x = x;
        cube.y = y;
        cube.z = z;
        cubes.push_back(cube);
      }
  SetCubes(level, std::move(cubes));
  // Every arrow is drawn before the first fix-up, since the fix-up compares a cube with the arrows
  // of the others. The closing CheckingDir pass is there because ResetDir may redraw a cube that
  // was already handled.
  for (Cube& cube : cubes_) SetDirection(cube, RandomDirection(draw));
  for (Cube& cube : cubes_) ResetDir(cube.ID, draw);
  for (Cube& cube : cubes_) CheckingDir(cube);
}

void CubeBlock::SetCubes(const LevelData& level, std::vector<Cube> cubes) {
  level_ = level;
  cubes_ = std::move(cubes);
  ResetCounters();
}

// Leaves the cubes' states alone, so levelTarget_ is right only when all of them are home; Restart
// sets that first.
void CubeBlock::ResetCounters() {
  levelTarget_ = static_cast<int>(cubes_.size());
  spellAmount_ = SpellsFor(levelTarget_);
  spellReady_ = false;
  deleteClickable_ = true;
}

std::vector<int> CubeBlock::GetCubesOnFlat(const Cube& cube, Axis axis) const {
  std::vector<int> found;
  for (const Cube& other : cubes_) {
    if (other.ID == cube.ID || Opposite(other.direction) != cube.direction) continue;
    // Axis::x takes the whole layer of equal z, Axis::y the column with the same x and z, and the
    // last case the row with the same y and z.
    const bool inFamily = axis == Axis::x   ? other.z == cube.z
                          : axis == Axis::y ? other.x == cube.x && other.z == cube.z
                                            : other.y == cube.y && other.z == cube.z;
    if (inFamily) found.push_back(other.ID);
  }
  return found;
}

void CubeBlock::ResetDir(int id, const DrawInclusive& draw) {
  const Cube& start = cubes_[static_cast<size_t>(id)];
  // All three lists are taken before any arrow changes. A cube in the same column is in the layer
  // list too, so it is redrawn twice.
  const std::vector<int> lists[] = {GetCubesOnFlat(start, Axis::x), GetCubesOnFlat(start, Axis::y),
                                    GetCubesOnFlat(start, Axis::z)};
  for (const std::vector<int>& list : lists)
    for (int other : list) {
      Cube& cube = cubes_[static_cast<size_t>(other)];
      SetDirection(cube, GetEnumValue(cube.direction, draw));
      CheckingDir(cube);
    }
}

// Each cube on the line with the opposite arrow turns this one, and a later one can turn it back,
// so it ends with the arrow of the last other cube whose arrow runs along that line. Left, meeting
// Right and then Left, ends as Left. The group stays valid throughout, because a turn keeps the
// axis.
void CubeBlock::CheckingDir(Cube& cube) {
  const CubeDirection group = AxisGroup(cube.direction);
  for (const Cube& walked : cubes_)
    if (OnLine(walked, cube, group) && walked.direction == Opposite(cube.direction)) SetDirection(cube, walked.direction);
}

bool StandsAhead(const Cube& cube, const Cube& other) {
  if (other.ID == cube.ID || !OnLine(other, cube, AxisGroup(cube.direction))) return false;
  const GridStep step = DirectionVector(cube.direction);
  // The offset measured along the arrow: for a cube at x 3 pointing Left, one at x 1 gives (1 - 3)
  // * -1 = 2 and is ahead, one at x 4 gives -1 and is not. Gaps and states don't count here.
  return (other.x - cube.x) * step.x + (other.y - cube.y) * step.y + (other.z - cube.z) * step.z > 0;
}

bool CubeBlock::IsFree(int id) const {
  if (id < 0 || id >= static_cast<int>(cubes_.size())) return false;
  const Cube& cube = cubes_[static_cast<size_t>(id)];
  for (const Cube& other : cubes_)
    if (other.state == CubeState::Home && StandsAhead(cube, other)) return false;
  return true;
}

std::vector<int> CubeBlock::FreeCubes() const {
  std::vector<int> free;
  for (const Cube& cube : cubes_)
    if (cube.state == CubeState::Home && IsFree(cube.ID)) free.push_back(cube.ID);
  return free;
}

MoveResult CubeBlock::ApplyMove(const TapMove& move) {
  // The refusals come before ArmSpell, so a refused move never leaves a spell armed.
  if (won() || move.id < 0 || move.id >= static_cast<int>(cubes_.size())) return MoveResult::Refused;
  if (cubes_[static_cast<size_t>(move.id)].state != CubeState::Home) return MoveResult::Refused;
  if (move.spell) {
    if (spellAmount_ <= 0) return MoveResult::Refused;
    // Arming spends nothing; Tap lowers the count.
    ArmSpell();
  } else if (spellReady_ || !IsFree(move.id)) {
    // With a spell already armed, Tap would spend it on this plain move, so the move is refused.
    return MoveResult::Refused;
  }
  const TapResult tapped = Tap(move.id);
  return tapped == TapResult::Flew || tapped == TapResult::Spelled ? MoveResult::Applied : MoveResult::Refused;
}

TapResult CubeBlock::Tap(int id) {
  if (id < 0 || id >= static_cast<int>(cubes_.size())) return TapResult::Ignored;
  Cube& cube = cubes_[static_cast<size_t>(id)];
  if (cube.state != CubeState::Home) return TapResult::Ignored;
  if (spellReady_) {
    // Disarmed at once, so one arming covers one tap; IsFree is not asked on this path.
    spellReady_ = false;
    cube.state = CubeState::Removed;
    --levelTarget_;
    if (spellAmount_ > 0) {
      // Spending the last spell kills the button in the same tap; going from 2 to 1 leaves it
      // live.
      if (spellAmount_ == 1) deleteClickable_ = false;
      --spellAmount_;
    } else {
      deleteClickable_ = false;
    }
    return TapResult::Spelled;
  }
  if (!IsFree(id)) return TapResult::Blocked;
  // From here the cube no longer blocks others, even while it is still seen flying.
  cube.state = CubeState::Flying;
  --levelTarget_;
  return TapResult::Flew;
}

bool CubeBlock::ArmSpell() {
  if (spellAmount_ <= 0) {
    deleteClickable_ = false;
    return false;
  }
  spellReady_ = true;
  return true;
}

void CubeBlock::Restart() {
  for (Cube& cube : cubes_) cube.state = CubeState::Home;
  ResetCounters();
}

}  // namespace TapMaster
