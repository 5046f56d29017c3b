#pragma once
// Finding the game's data files: every module that reads a folder of JSON files (sprites,
// skeletons, sound recipes, catalogue parts) lists it the same way.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class MissingFolder { Error, Ignore };

// The paths of the regular *.json files directly in `folder`, in name order (directory order is
// arbitrary; the order data is merged in is not). A folder that is missing or cannot be listed
// gives what could be listed, with an error naming `what` and the folder (a missing one only
// when `missing` says so).
std::vector<std::string> ListJsonFiles(const std::string& folder, std::string_view what,
                                       MissingFolder missing = MissingFolder::Error);

}  // namespace engine
