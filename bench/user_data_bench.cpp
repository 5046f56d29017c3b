// The player record's save text: writing and reading a record with nine gears and six items, as
// every wallet or hero change and the start-up do. Time per record.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "foundation/data/game_config_reader.h"
#include "foundation/data/user_data_json.h"
#include "tests/support/shipped_file.h"

namespace {

// Each benchmark builds its own Fixture before its loop, so reading the shipped files stays
// outside the measured time. A file that does not load throws from the constructor, so no
// benchmark runs on an empty record.
struct Fixture {
  std::shared_ptr<GameConfig> config;
  UserData defaultRecord;
  UserData record;

  Fixture() {
    GameConfigProblems problems;
    config = ReadGameConfig(test_support::ShippedFile("config/game_config.json"), problems);
    if (!config) throw std::runtime_error("the shipped configuration does not load");
    UserDataReading reading = UserDataFromJson(test_support::ShippedFile("config/default_user_data.json"));
    if (!reading.record) throw std::runtime_error("the default record does not load");
    defaultRecord = *reading.record;
    // The copy comes before the items and gears are filled in, so defaultRecord keeps the state it
    // was read in and can be handed to the reader beside the full record.
    record = defaultRecord;
    // The gold amount does not fit in 32 bits, so the text carries one long number among short
    // ones.
    record.Inventory.items = {GameItem(ItemKey::Gold, 123456789012), GameItem(ItemKey::Stone, 345),
                              GameItem(ItemKey::Ruby, 67),           GameItem(ItemKey::Gem, 8901),
                              GameItem(ItemKey::Food, 2345),         GameItem(ItemKey::ArenaTicket, 5)};
    for (int slot = 0; slot < kGearSlotCount; ++slot) {
      Gear gear;
      gear.id = slot;
      gear.level = 10 + slot;
      // Tiers run 1 to 6 and start over: slot 5 gets tier 6, slot 6 gets tier 1 and slot 8 gets
      // tier 3 at level 18.
      gear.tier = 1 + slot % 6;
      gear.itemAttribute.data = {IAttributeItem(IAttribute::ATK, 7.5f + slot), IAttributeItem(IAttribute::HP, 70.25f),
                                 IAttributeItem(IAttribute::CRIT_RATE, 0.015f),
                                 IAttributeItem(IAttribute::DEF_INCREASED, 0.005f)};
      record.Character.gears.push_back(gear);
    }
    record.timeLogin = "12/30/2026 06:50:22";
    record.SetDateTime(engine::DateTime(2026, 12, 30, 18, 5, 9, 1234567, engine::DateTimeKind::Local, 420));
    record.Character.SetConfig(config->CharacterConfig(), config->GearConfig());
  }
  const Attribute& Factors() const { return config->PowerConfig().attributeFactor; }
};

void BM_WriteRecord(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    std::string text = UserDataToJson(f.record, f.Factors());
    // Without this use of the text the compiler could drop the work being measured.
    benchmark::DoNotOptimize(text.data());
  }
  // One more write after the loop gives the size for the label, outside the timing.
  state.SetLabel(std::to_string(UserDataToJson(f.record, f.Factors()).size()) + " bytes");
}
BENCHMARK(BM_WriteRecord)->Unit(benchmark::kMicrosecond);

void BM_ReadRecord(benchmark::State& state) {
  Fixture f;
  // The text is made once, so the loop times reading alone.
  const std::string text = UserDataToJson(f.record, f.Factors());
  for (auto _ : state) {
    UserDataReading reading = UserDataFromJson(text, &f.defaultRecord);
    if (!reading.record || !reading.problems.empty()) state.SkipWithError("the record did not read cleanly");
    benchmark::DoNotOptimize(reading.record->Character.gears.data());
  }
}
BENCHMARK(BM_ReadRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
