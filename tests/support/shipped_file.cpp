/*
 * Reads a file under the source tree's data folder through ReadFileText, rooted at HT_SOURCE_DIR.
 */
#include "tests/support/shipped_file.h"

#include "tests/support/run_program.h"

namespace test_support {

std::string ShippedFile(const std::string& relative) { return ReadFileText(std::string(HT_SOURCE_DIR) + "/data/" + relative); }

}  // namespace test_support
