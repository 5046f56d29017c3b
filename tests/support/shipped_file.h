#pragma once
// The game's own data files as the tests read them, from the source tree.
#include <string>

namespace test_support {

// A file of the shipped data, by its path under data/; "" when it cannot be read.
std::string ShippedFile(const std::string& relative);

}  // namespace test_support
