/*
 * Holds the fixed table of mini-games and finds rows by type. Both lookups go through one linear
 * scan, so they agree on a type without a row: -1 from one, null from the other.
 */
#include "MiniGame/mini_game_table.h"

#include "MiniGame/BlockPuzzle/block_puzzle_plug.h"
#include "MiniGame/OneLine/one_line_plug.h"
#include "MiniGame/Pin/pin_plug.h"
#include "MiniGame/SaveTheDoggy/save_the_doggy_plug.h"
#include "MiniGame/TapMaster/tap_master_plug.h"
#include "MiniGame/ThreeTiles/three_tiles_plug.h"
#include "MiniGame/TwoDots/two_dots_plug.h"
#include "MiniGame/WaterSort/water_sort_plug.h"
#include "MiniGame/Zembrio/zembrio_plug.h"

namespace Communication {

namespace {

// type, button title, template address, destroyed by the bridge after every report, plug.
constexpr MiniGameRow kMiniGames[] = {
    {MiniGameType::PIN_GAME, "Pin", "PinGameManager", true, &Pin::kPinPlug},
    {MiniGameType::ONE_LINE, "OneLine", "OneLineGameManager", true, &OneLine::kOneLinePlug},
    {MiniGameType::SAVE_THE_DOGGY, "SaveTheDoggy", "SaveTheDoggyGameManager", false, &SaveTheDoggy::kSaveTheDoggyPlug},
    {MiniGameType::BLOCK_PUZZLE, "BlockPuzzle", "BlockPuzzleGameManager", false, &BlockPuzzle::kBlockPuzzlePlug},
    {MiniGameType::TWO_DOTS, "TwoDots", "TwoDotsGameManager", false, &TwoDots::kTwoDotsPlug},
    {MiniGameType::ZEMBRIO, "Zembrio", "ZembrioGameManager", false, &ZembrioGame::kZembrioPlug},
    {MiniGameType::WATER_SORT, "WaterSort", "WaterSortGameManager", false, &WaterSort::kWaterSortPlug},
    {MiniGameType::TAP_MASTER, "TapMaster", "TapMasterGameManager", false, &TapMaster::kTapMasterPlug},
    {MiniGameType::THREE_TILES, "ThreeTiles", "ThreeTilesGameManager", false, &ThreeTiles::kThreeTilesPlug},
};

}  // namespace

// A view of the constant table, not a copy; it stays valid for the whole run, as do the row
// pointers from FindMiniGame.
std::span<const MiniGameRow> MiniGameTable() { return kMiniGames; }

// TWO_DOTS, for example, gives index 4 and so a pointer to the fifth row.
const MiniGameRow* FindMiniGame(MiniGameType type) {
  const int index = MiniGameIndex(type);
  return index < 0 ? nullptr : &kMiniGames[index];
}

// The index is the row's position in the table, not the enum's value, so reordering rows changes
// it. Should a type appear twice, the first row wins.
int MiniGameIndex(MiniGameType type) {
  for (size_t i = 0; i < std::size(kMiniGames); ++i)
    if (kMiniGames[i].type == type) return static_cast<int>(i);
  return -1;
}

}  // namespace Communication
