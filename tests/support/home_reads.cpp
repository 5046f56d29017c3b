/*
 * Reads the saved record from the engine's preferences, not the live one in memory, and the toast
 * through the UI manager.
 */
#include "tests/support/home_reads.h"

#include <gtest/gtest.h>

#include "engine/storage/prefs_store.h"
#include "foundation/data/user_data_json.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/toast.h"
#include "foundation/ui/ui_manager.h"

namespace test_support {

UserData StoredRecord(GameDriver& driver) {
  const std::string text = driver.engine().prefs().GetString(UserDataManager::USER_DATA);
  UserDataReading reading = UserDataFromJson(text);
  if (!reading.record) ADD_FAILURE() << "the stored record does not read back: " << text;
  // ADD_FAILURE does not stop the test, so a default record is returned for it to carry on with.
  return reading.record ? *reading.record : UserData();
}

std::string ShownToast(GameDriver& driver) {
  Toast* toast = Singleton<UIManager>::Instance().GetOpened<Toast>();
  return toast && toast->IsShown() ? driver.LabelText("Toast") : std::string();
}

}  // namespace test_support
