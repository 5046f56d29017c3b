#pragma once
// Where OneLine's levels live with the asset loader: each level's dot layout and level record
// under their addresses, read and checked by the decoders registered here.
#include <string>

namespace engine {
class AssetLoader;
}  // namespace engine

namespace OneLine {

// The addresses of level `number` (the stored level mapped to a level, + 1).
std::string DotLayoutAddress(int number);  // "OneLineDotLayout" + number
std::string LevelAddress(int number);      // "OneLineLevel_" + number

// Every level record carries this label, so the catalogue says how many levels there are.
inline constexpr char kLevelLabel[] = "OneLineLevels";

// The decoders of the catalogue's "OneLineDotLayout" and "OneLineLevel" types.
void RegisterLevelAssets(engine::AssetLoader& loader);

// How many levels the catalogue lists.
int LevelCount(const engine::AssetLoader& loader);

}  // namespace OneLine
