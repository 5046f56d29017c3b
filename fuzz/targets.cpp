/*
 * Holds the table that ties target names to their entries, and what the entries share: the failure
 * report and a scratch folder. The replay finds its entry here by name and calls it; a false Check
 * inside an entry ends in Fail. The table and the folder are each made on first use and kept until
 * the process exits.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "fuzz/fuzz_target.h"

namespace fuzz {

const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = {
      {"prefs_store", FuzzPrefsStore},       {"user_record", FuzzUserRecord}, {"game_config", FuzzGameConfig},
      {"asset_catalogue", FuzzAssetCatalogue}, {"sprites", FuzzSprites},      {"skeletons", FuzzSkeletons},
      {"sound_recipes", FuzzSoundRecipes},   {"battle_map", FuzzBattleMap},   {"date_time", FuzzDateTime},
      {"command_line", FuzzCommandLine},     {"planning_config", FuzzPlanningConfig},
      {"water_sort_levels", FuzzWaterSortLevels},
      {"block_puzzle_levels", FuzzBlockPuzzleLevels},
      {"input_script", FuzzInputScript},     {"character_assets", FuzzCharacterAssets},
      {"item_catalogue", FuzzItemCatalogue}, {"gear_catalogue", FuzzGearCatalogue},
      {"tap_master_levels", FuzzTapMasterLevels},
      {"label_markup", FuzzLabelMarkup},     {"svg_pictures", FuzzSvgPictures},
      {"one_line_levels", FuzzOneLineLevels},
      {"zembrio_levels", FuzzZembrioLevels},
      {"two_dots_levels", FuzzTwoDotsLevels},
      {"three_tiles_level", FuzzThreeTilesLevel},
      {"band_outline", FuzzBandOutline},
      {"doggy_levels", FuzzDoggyLevels},
      {"pin_levels", FuzzPinLevels},
  };
  return targets;
}

void Fail(std::string_view what) {
  // A string_view need not end in a NUL, so the length is passed as the precision, which must be
  // an int.
  std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

const std::string& ScratchDir() {
  // Removed when the process ends normally; a crash leaves it for the one who looks.
  struct Scratch {
    // In memory when the system offers it: the store flushes every save to disk.
    std::string path = ((std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                    : std::filesystem::temp_directory_path()) /
                        "hero-fuzz-XXXXXX")
                           .string();
    Scratch() {
      // mkdtemp overwrites the six X's in place, so path holds the real folder name from here on.
      if (!::mkdtemp(path.data())) Fail("cannot make a scratch folder");
    }
    ~Scratch() {
      std::error_code ec;
      // The error_code form reports failure without throwing, because an exception leaving a
      // destructor would terminate the process.
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Scratch scratch;
  return scratch.path;
}

}  // namespace fuzz
