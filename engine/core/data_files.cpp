/*
 * Lists and loads data files without throwing for file system errors: each failure ends in a log
 * line or an error text. A caller lists a folder first, then reads each path under its own size
 * limit.
 */
#include "engine/core/data_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/log/log.h"

namespace engine {

std::vector<std::string> ListJsonFiles(const std::string& folder, std::string_view what, MissingFolder missing) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code ec;
  // A path that names something other than a folder counts as missing too.
  if (!fs::is_directory(folder, ec)) {
    if (missing == MissingFolder::Error) LogError(std::string(what) + ": no folder at '" + folder + "'");
    return files;
  }
  // A failed open or increment sets ec and ends the loop, so the files found before it are still
  // returned.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fileError;
    if (it->path().extension() == ".json" && it->is_regular_file(fileError)) files.push_back(it->path().string());
  }
  if (ec) LogError(std::string(what) + ": the folder '" + folder + "' could not be listed: " + ec.message());
  std::sort(files.begin(), files.end());
  return files;
}

DataFileText ReadDataFile(const std::string& path, std::uintmax_t maxBytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) return {{}, "cannot be read: " + ec.message()};
  // The division drops fractions: a limit of 1.5 MiB is reported as 1 MiB.
  if (size > maxBytes) return {{}, "is larger than " + std::to_string(maxBytes / (1024u * 1024u)) + " MiB"};
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // An empty file passes: inserting nothing sets the fail flag on text, not on in, so the result
  // is empty text with no error.
  if (!in || in.bad()) return {{}, "cannot be read"};
  return {text.str(), {}};
}

}  // namespace engine
