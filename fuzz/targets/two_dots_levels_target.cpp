// TwoDots' level list on any text: refused with what and where, or levels the board can be dealt
// from and played on: every quota's colour can be drawn, blocked cells lie inside the grid, and
// a few chains drawn on the dealt board stay within it.
#include <algorithm>
#include <string>

#include "MiniGame/TwoDots/dots_player.h"
#include "MiniGame/TwoDots/level_list.h"
#include "fuzz/fuzz_target.h"

namespace fuzz {

int FuzzTwoDotsLevels(const uint8_t* data, size_t size) {
  std::string error;
  const auto list = TwoDots::ReadLevelList(std::string(Text(data, size)), "fuzz.json", error);
  if (!list) {
    Check(error.rfind("fuzz.json", 0) == 0, "a refused level list does not say where");
    return 0;
  }
  uint32_t state = 1;
  const TwoDots::DrawIndex draw = [&state](int count) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<uint32_t>(count));
  };
  for (const TwoDots::LevelData& level : list->levels) {
    Check(level.rows >= 1 && level.rows <= TwoDots::kMaxSide && level.columns >= 1 && level.columns <= TwoDots::kMaxSide,
          "an accepted level has a grid the screen cannot hold");
    for (const auto& quota : level.dotTypeRequirements)
      Check(std::find(level.spawnableDotTypes.begin(), level.spawnableDotTypes.end(), quota.dotType) !=
                level.spawnableDotTypes.end(),
            "an accepted quota asks for a colour the level never draws");
    TwoDots::DotsRound round(level, draw);
    Check(round.grid().HasChainOfTwo(), "a dealt board has no chain of two");
    for (int move = 0; move < 3 && round.outcome() == TwoDots::Outcome::Playing; ++move) {
      const TwoDots::PlannedChain plan = TwoDots::ChooseChain(round);
      Check(plan.dots.size() >= 2, "the player finds no chain on a board that has one");
      round.Press(plan.dots.front());
      for (size_t i = 1; i < plan.dots.size(); ++i) round.Enter(plan.dots[i]);
      round.Release();
      Check(round.outcome() != TwoDots::Outcome::Playing || round.grid().HasChainOfTwo(),
            "a board left without a chain of two after a move");
    }
  }
  return 0;
}

}  // namespace fuzz
