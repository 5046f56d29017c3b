// The player record read from any text, as the game reads it (the default record filling what is
// missing, the stored values bounded): no crash, and from the second save on the text it saves
// reads back to the very same text.
#include <fstream>
#include <iterator>
#include <memory>

#include "foundation/data/game_config_reader.h"
#include "foundation/data/stored_record_bounds.h"
#include "foundation/data/user_data_json.h"
#include "fuzz/fuzz_target.h"

namespace fuzz {
namespace {

// Reads the whole file as bytes. A file that cannot be opened gives an empty text just like an
// empty one, so the single test below stops the run for both.
std::string ShippedFile(const char* relative) {
  std::ifstream in(std::string(HT_SOURCE_DIR) + "/data/" + relative, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (text.empty()) Fail(std::string("cannot read data/") + relative);
  return text;
}

struct Shipped {
  std::shared_ptr<GameConfig> config;
  UserData defaultRecord;
};

// The lambda runs on the first call and its result stays in a static, so later inputs reuse the
// same configuration and default record without reading the files again.
const Shipped& LoadShipped() {
  static const Shipped shipped = [] {
    Shipped s;
    GameConfigProblems problems;
    s.config = ReadGameConfig(ShippedFile("config/game_config.json"), problems);
    if (!s.config) Fail("the shipped configuration does not read");
    UserDataReading reading = UserDataFromJson(ShippedFile("config/default_user_data.json"));
    if (!reading.record || !reading.problems.empty()) Fail("the shipped default record does not read cleanly");
    s.defaultRecord = *reading.record;
    return s;
  }();
  return shipped;
}

// The record is taken by copy, so setting its configuration here leaves the caller's record as it
// was. A record fresh from ReadBack gets its configuration only at this point.
std::string SaveText(UserData record, const Shipped& shipped) {
  record.Character.SetConfig(shipped.config->CharacterConfig(), shipped.config->GearConfig());
  return UserDataToJson(record, shipped.config->PowerConfig().attributeFactor);
}

// No default record is passed, unlike the first reading in FuzzUserRecord: a save has to read back
// from its own text alone.
UserData ReadBack(const std::string& text, const char* which) {
  UserDataReading reading = UserDataFromJson(text);
  if (!reading.record) Fail(std::string("the ") + which + " save does not read back");
  return *reading.record;
}

}  // namespace

int FuzzUserRecord(const uint8_t* data, size_t size) {
  const Shipped& shipped = LoadShipped();
  UserDataReading reading = UserDataFromJson(Text(data, size), &shipped.defaultRecord);
  if (!reading.record) return 0;
  UserData record = *reading.record;
  // Bounding happens once, before the first save; the later rounds only read and write.
  BoundStoredValues(record, StoredRecordLimits::From(shipped.config.get(), shipped.defaultRecord), reading.problems);
  const std::string first = SaveText(record, shipped);
  const std::string second = SaveText(ReadBack(first, "first"), shipped);
  const std::string third = SaveText(ReadBack(second, "second"), shipped);
  // The first save may still differ from the second, so the comparison starts one round later.
  Check(second == third, "the record's save changes from one save to the next:\n" + second + "\n" + third);
  return 0;
}

}  // namespace fuzz
