/*
 * Keeps the slider, the typed number and the record's auto filter in step while the player sets up
 * an automatic run. Slider and text box both end in StoreHits, which writes the box and the
 * record, while the drop-downs write their choices straight into the filter. Awake finds the
 * record and sets the slider's range, and Start then fills the controls and subscribes to them.
 * Without a loaded record only the exit button works. Starting a run raises StartAutoction and
 * then closes the window.
 */
#include "home/auto_manager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/links.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/data/user_data_manager.h"

namespace {

// The result is a view into the caller's text, valid only as long as that text. The casts are
// needed because isspace is undefined for negative char values.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// The integer a text spells, held at the 64-bit bounds; none for anything but sign and digits.
std::optional<int64_t> ParseInteger(std::string_view text) {
  text = Trimmed(text);
  // One sign is taken off by hand, since from_chars does not accept a plus. A second sign, as in
  // "--5", then fails the digit test.
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Only digits are left here, so a failure means the number is too large and the sign picks the
  // bound. The lowest 64-bit value also comes this way: its magnitude does not fit, and the
  // minimum returned is the right answer.
  if (error == std::errc::result_out_of_range || end != text.data() + text.size())
    return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  return negative ? -value : value;
}

std::optional<IAttribute> AttributeByName(std::string_view name) {
  // The loop includes NONE itself, so the first option of a drop-down resolves too and can clear a
  // choice.
  for (int k = 0; k <= static_cast<int>(IAttribute::NONE); ++k)
    if (name == AttributeName(static_cast<IAttribute>(k))) return static_cast<IAttribute>(k);
  return std::nullopt;
}

}  // namespace

int AutoManager::TypedHits(std::string_view text, int minHits, int maxHits, int sliderValue) {
  const std::optional<int64_t> typed = ParseInteger(text);
  if (!typed) return sliderValue;
  // std::clamp needs its low bound not to exceed the high one. With bounds 1 and 80 and the slider
  // at 10, "250" gives 80, "-5" gives 1 and "abc" gives 10.
  if (maxHits < minHits) maxHits = minHits;
  return static_cast<int>(std::clamp<int64_t>(*typed, minHits, maxHits));
}

std::vector<std::string> AutoManager::RarityOptionNames() {
  return {"none", "common", "rare", "epic", "legendary", "mythical", "ultimate"};
}

void AutoManager::Awake() {
  auto& data = Singleton<UserDataManager>::Instance();
  if (data.IsLoaded()) userData = &data.GetUserData();
  SetSliderMaxToFood();
}

void AutoManager::Start() {
  btnExit->onClick.Subscribe(*this, [this] { Close(); });  // also on an inert window
  if (!userData) {
    engine::LogError("AutoManager: opened before the record was loaded; the auto window stays inert");
    return;
  }
  ammout->onValueChanged.Subscribe(*this, [this](float) { ChangeValueSlider(); });
  // A typed number counts once the edit ends, so the player can clear the box and type anew.
  inputAmnout->onEndEdit.Subscribe(*this, [this](const std::string&) { ChangeInputVaule(); });
  userData->Inventory.OnItemChange.Subscribe(*this, [this](const GameItem& item) { OnFoodChange(item); });
  const RandomGearConfig& gearConfig = Singleton<GameConfigManager>::Instance().GearConfig();
  attributeAttack = gearConfig.attackAttribute;
  attributeDefend = gearConfig.defenseAttribute;
  // Brings the text box and the record to the slider's value before the player touches anything.
  StoreHits(SliderHits());
  btnStart->onClick.Subscribe(*this, [this] { StartAuto(); });
  // The filter is reset to none to match the drop-downs, which are all filled with their first
  // option selected. Choices stored earlier are not shown again.
  SetUpUserAuto();
  FillDropDownList(attributeAttack, attackAttributeString, *specStat11);
  FillDropDownList(attributeDefend, defendAttributeString, *specStat12);
  AddListener();
  FillRarityDropDown();
}

void AutoManager::Close() { Disappear(); }

// The typed number is settled before the event goes out, so that the record's hit count is current
// for the run.
void AutoManager::StartAuto() {
  // A number still being typed counts as entered.
  if (inputAmnout->isFocused()) inputAmnout->DeactivateInputField();
  StartAutoction.Invoke();
  Close();
}

int AutoManager::SliderHits() const { return static_cast<int>(ammout->value()); }

// The text is set without notifying, so writing the box does not come back as another edit.
void AutoManager::StoreHits(int hits) {
  inputAmnout->SetTextWithoutNotify(std::to_string(hits));
  if (userData) userData->userDataSaveAuto.foodAmount = hits;
}

void AutoManager::ChangeValueSlider() { StoreHits(SliderHits()); }

void AutoManager::ChangeInputVaule() {
  const int minHits = static_cast<int>(ammout->minValue());
  const int maxHits = static_cast<int>(ammout->maxValue());
  const int hits = TypedHits(inputAmnout->text(), minHits, maxHits, SliderHits());
  // Setting the slider silently keeps ChangeValueSlider from storing the number a second time from
  // the float. A float cannot hold each integer above 16777216, so the integer itself is stored
  // below.
  ammout->SetValueWithoutNotify(static_cast<float>(hits));
  StoreHits(hits);
}

void AutoManager::SetUpUserAuto() {
  UserDataSaveAuto& filter = userData->userDataSaveAuto;
  filter.SetRarityNumber(static_cast<int32_t>(ItemTier::none));
  filter.attributeAuto11 = IAttribute::NONE;
  filter.attributeAuto12 = IAttribute::NONE;
}

// Options and list are built in the same order, so list[i] is the kind behind option i, with NONE
// at 0. The defence listener depends on this.
void AutoManager::FillDropDownList(const Attribute& pool, std::vector<IAttribute>& list, engine::ui::Dropdown& dropdown) {
  list.clear();
  list.push_back(IAttribute::NONE);
  for (const IAttributeItem& item : pool.Data()) list.push_back(item.attributeID);
  std::vector<std::string> names;
  for (IAttribute kind : list) names.emplace_back(AttributeName(kind));
  dropdown.ClearOptions();
  dropdown.AddOptions(names);
  dropdown.SetValueWithoutNotify(0);
}

void AutoManager::AddListener() {
  // The attack choice is found by the option's text and the defence choice by its index in the
  // list. A text that matches no attribute leaves the filter unchanged.
  specStat11->onValueChanged.Subscribe(*this, [this](int index) {
    const auto& options = specStat11->options;
    if (index < 0 || static_cast<size_t>(index) >= options.size()) return;
    if (auto kind = AttributeByName(options[static_cast<size_t>(index)].text)) userData->userDataSaveAuto.attributeAuto11 = *kind;
  });
  specStat12->onValueChanged.Subscribe(*this, [this](int index) {
    const auto& kinds = defendAttributeString;
    if (index < 0 || static_cast<size_t>(index) >= kinds.size()) return;
    userData->userDataSaveAuto.attributeAuto12 = kinds[static_cast<size_t>(index)];
  });
}

void AutoManager::FillRarityDropDown() {
  rarityNames = RarityOptionNames();
  rarity->ClearOptions();
  rarity->AddOptions(rarityNames);
  rarity->SetValueWithoutNotify(0);
  rarity->onValueChanged.Subscribe(*this, [this](int index) {
    if (index < 0 || static_cast<size_t>(index) >= rarityNames.size()) return;
    // Option 0 is "none" (-1); the rest follow the tiers from common (0).
    SetUpRarity(static_cast<ItemTier>(index - 1));
  });
}

void AutoManager::SetUpRarity(ItemTier selectedRarity) {
  userData->userDataSaveAuto.SetRarityNumber(static_cast<int32_t>(selectedRarity));
}

// Runs for a change to any item, not just food; the amount is read afresh from the inventory, so
// the item passed in is not needed.
void AutoManager::OnFoodChange(const GameItem&) { SetSliderMaxToFood(); }

void AutoManager::SetSliderMaxToFood() {
  if (!userData) return;  // the window was made before the record was loaded
  const int64_t food = userData->Inventory.GetValue(ItemKey::Food);
  // At least one hit can be asked for; with no food the run stops at once with its toast.
  const int64_t top = std::clamp<int64_t>(food, kMinHits, std::numeric_limits<int32_t>::max());
  ammout->SetMaxValue(static_cast<float>(top));
}

// Start uses each of these without a null test, so a control it comes to depend on belongs in this
// list.
void AutoManager::RequiredLinks(engine::LinkList& links) {
  links.Add("btnExit", btnExit);
  links.Add("btnStart", btnStart);
  links.Add("rarity", rarity);
  links.Add("specStat11", specStat11);
  links.Add("specStat12", specStat12);
  links.Add("ammout", ammout);
  links.Add("inputAmnout", inputAmnout);
}
