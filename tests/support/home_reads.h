#pragma once
// What a flow test reads back the way a player or the next start would: the record as the store
// holds it, and the toast on screen.
#include <string>

#include "foundation/data/user_data.h"
#include "tests/support/game_driver.h"

namespace test_support {

// The stored record, read as the next start would read it; a failure when it does not read back.
UserData StoredRecord(GameDriver& driver);
// The text of the toast on screen, or "" when none shows.
std::string ShownToast(GameDriver& driver);

}  // namespace test_support
