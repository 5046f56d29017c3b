#pragma once
// Finding and reading the game's data files: every module that reads a folder of JSON files
// (sprites, skeletons, sound recipes, catalogue parts) lists and reads it the same way.
#include <cstdint>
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

// A data file's whole text, or why it could not be had: "cannot be read" (with the system's
// reason when it gives one; a missing file is one) or "is larger than N MiB". The bound keeps a
// wrong path (a device, a huge log) from being read into memory.
struct DataFileText {
  std::string text;
  std::string error;  // empty when the text was read
};
DataFileText ReadDataFile(const std::string& path, std::uintmax_t maxBytes);

}  // namespace engine
