#pragma once
// A fresh, empty directory of the test's own under the system's temporary folder, removed with all
// it holds when this goes. Whatever writes into it (an engine, a host) must be gone first, so
// declare it before them.
#include <filesystem>
#include <string>
#include <string_view>

namespace test_support {

class TempDir {
 public:
  // Named "<stem>-XXXXXX", unique; throws when it cannot be made.
  explicit TempDir(std::string_view stem);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string string() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace test_support
