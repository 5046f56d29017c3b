// The preference store on any prefs.json: it never crashes or hangs, and what it saves reloads
// without being moved aside, with the same values, and saves back to the same text.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/storage/prefs_store.h"
#include "engine/time/clock.h"
#include "fuzz/fuzz_target.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

int FuzzPrefsStore(const uint8_t* data, size_t size) {
  static const fs::path dir = fs::path(ScratchDir()) / "prefs";
  static const engine::ManualClock clock;
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  const fs::path file = dir / "prefs.json";
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::string saved;
  {
    engine::PrefsStore store(dir.string(), clock);
    store.SetString("fuzz", "first");
    Check(store.Save(), "a save into a writable folder failed");
    saved = ReadFile(file);
  }
  for (const auto& entry : fs::directory_iterator(dir)) fs::remove(entry.path());  // only what was moved aside
  {
    std::ofstream out(file, std::ios::binary);
    out << saved;
  }
  engine::PrefsStore reloaded(dir.string(), clock);
  Check(fs::exists(file), "the store's own saved file was moved aside");
  Check(reloaded.GetString("fuzz") == "first", "the saved value did not reload");
  reloaded.SetString("fuzz", "again");
  reloaded.SetString("fuzz", "first");
  Check(reloaded.Save(), "the second save failed");
  Check(ReadFile(file) == saved, "the reloaded store saved a different text");
  return 0;
}

}  // namespace fuzz
