// Runs every file of a target's checked-in corpus through its entry: the normal test build
// replays what fuzzing found, with no random fuzzing of its own.
//   fuzz_replay TARGET CORPUS_DIR
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_target.h"

// Exit codes: 2 for a wrong argument count or an unknown target, 1 for a corpus that can't be
// opened or holds no regular files, 0 once each input has returned. A broken property never gets
// that far, since Fail aborts the process.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_replay TARGET CORPUS_DIR\n");
    return 2;
  }
  const std::string name = argv[1];
  const auto& targets = fuzz::Targets();
  auto target = std::find_if(targets.begin(), targets.end(), [&](const fuzz::Target& t) { return name == t.name; });
  if (target == targets.end()) {
    std::fprintf(stderr, "fuzz_replay: no target '%s'\n", name.c_str());
    return 2;
  }
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // If the folder can't be opened, ec is set and the loop body never runs. Subfolders are not
  // entered.
  for (const auto& entry : std::filesystem::directory_iterator(argv[2], ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  if (ec || files.empty()) {
    std::fprintf(stderr, "fuzz_replay: no corpus in '%s'\n", argv[2]);
    return 1;
  }
  // Directory order is unspecified, so sorting keeps replays in the same order.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Printed before the entry runs, so after an abort the last such line names the input
    // responsible.
    std::fprintf(stderr, "fuzz_replay %s: %s (%zu bytes)\n", name.c_str(), file.filename().c_str(), bytes.size());
    target->entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("fuzz_replay %s: %zu inputs replayed\n", name.c_str(), files.size());
  return 0;
}
