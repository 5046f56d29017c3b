// One game per data folder: the second taker is told who holds it, and the folder is free again
// once the holder lets go.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "engine/storage/data_dir_lock.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::DataDirLock;

TEST(DataDirLock, ASecondTakerIsRefusedWithTheHolderNamedUntilTheFirstLetsGo) {
  const test_support::TempDir dir("ht-lock");
  DataDirLock::Result first = DataDirLock::Acquire(dir.string());
  ASSERT_EQ(first.outcome, DataDirLock::Outcome::Acquired) << first.message;
  ASSERT_TRUE(first.lock);

  // A lock taken through a second open of the file conflicts even inside one process.
  DataDirLock::Result second = DataDirLock::Acquire(dir.string());
  EXPECT_EQ(second.outcome, DataDirLock::Outcome::HeldByAnother);
  EXPECT_FALSE(second.lock);
  EXPECT_NE(second.message.find("already running"), std::string::npos) << second.message;
  EXPECT_NE(second.message.find(dir.string()), std::string::npos) << second.message;
  EXPECT_NE(second.message.find("process " + std::to_string(getpid())), std::string::npos) << second.message;

  first.lock.reset();
  DataDirLock::Result third = DataDirLock::Acquire(dir.string());
  EXPECT_EQ(third.outcome, DataDirLock::Outcome::Acquired) << third.message;
}

TEST(DataDirLock, AFolderWhereNoLockFileCanBeMadeFailsWithTheReason) {
  DataDirLock::Result result = DataDirLock::Acquire("/proc/hero-trainer-no-such-folder");
  EXPECT_EQ(result.outcome, DataDirLock::Outcome::Failed);
  EXPECT_FALSE(result.lock);
  EXPECT_NE(result.message.find("hero-trainer.lock"), std::string::npos) << result.message;
}

}  // namespace
