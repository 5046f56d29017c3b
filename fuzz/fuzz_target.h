#pragma once
// A fuzz target: an entry that takes any bytes, runs one reader of outside input on them and
// checks what must hold beyond "no crash". A broken property aborts with its message, so the
// fuzzer and the corpus replay both report it as a crash with the input that caused it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

struct Target {
  const char* name;  // also the folder of its corpus under fuzz/corpus/
  Entry entry;
};

// Every target, in the order the replay runs them.
const std::vector<Target>& Targets();

[[noreturn]] void Fail(std::string_view what);
inline void Check(bool holds, std::string_view what) {
  if (!holds) Fail(what);
}

inline std::string_view Text(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// A folder of this process's own under the system's temporary folder, made once.
const std::string& ScratchDir();

int FuzzPrefsStore(const uint8_t* data, size_t size);
int FuzzUserRecord(const uint8_t* data, size_t size);
int FuzzGameConfig(const uint8_t* data, size_t size);
int FuzzAssetCatalogue(const uint8_t* data, size_t size);
int FuzzSprites(const uint8_t* data, size_t size);
int FuzzSkeletons(const uint8_t* data, size_t size);
int FuzzSoundRecipes(const uint8_t* data, size_t size);
int FuzzBattleMap(const uint8_t* data, size_t size);
int FuzzDateTime(const uint8_t* data, size_t size);
int FuzzCommandLine(const uint8_t* data, size_t size);
int FuzzPlanningConfig(const uint8_t* data, size_t size);
int FuzzWaterSortLevels(const uint8_t* data, size_t size);
int FuzzBlockPuzzleLevels(const uint8_t* data, size_t size);
int FuzzInputScript(const uint8_t* data, size_t size);
int FuzzCharacterAssets(const uint8_t* data, size_t size);
int FuzzItemCatalogue(const uint8_t* data, size_t size);
int FuzzGearCatalogue(const uint8_t* data, size_t size);
int FuzzTapMasterLevels(const uint8_t* data, size_t size);
int FuzzLabelMarkup(const uint8_t* data, size_t size);
int FuzzSvgPictures(const uint8_t* data, size_t size);
int FuzzOneLineLevels(const uint8_t* data, size_t size);
int FuzzZembrioLevels(const uint8_t* data, size_t size);
int FuzzTwoDotsLevels(const uint8_t* data, size_t size);
int FuzzThreeTilesLevel(const uint8_t* data, size_t size);
int FuzzBandOutline(const uint8_t* data, size_t size);
int FuzzDoggyLevels(const uint8_t* data, size_t size);
int FuzzPinLevels(const uint8_t* data, size_t size);

}  // namespace fuzz
