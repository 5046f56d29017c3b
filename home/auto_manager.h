#pragma once
// The auto-attack window: how many hits an automatic run makes (a slider up to the food owned and
// the same number typed) and which new gear the run keeps (a minimum rarity and two wanted
// attributes). The choices go into the record's auto filter; Start raises StartAutoction, which
// the home screen answers by starting the run.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/events/event.h"
#include "foundation/data/attribute.h"
#include "foundation/data/attribute_kind.h"
#include "foundation/data/game_item.h"
#include "foundation/data/gear.h"
#include "foundation/ui/popup.h"

namespace engine::ui {
class Button;
class Dropdown;
class InputField;
class Slider;
}  // namespace engine::ui
class UserData;

class AutoManager : public Popup {
 public:
  static engine::Template MakeTemplate();
  void RequiredLinks(engine::LinkList& links) override;
  static constexpr int kMinHits = 1;

  // Raised by the start button; the home screen's StartAuto listens.
  static inline engine::Event<> StartAutoction;

  // The hits a typed text asks for: an integer (white space and a sign allowed) held inside
  // [minHits, maxHits]; anything else keeps the slider's value.
  static int TypedHits(std::string_view text, int minHits, int maxHits, int sliderValue);
  // The option texts of the rarity drop-down, "none" first.
  static std::vector<std::string> RarityOptionNames();

  engine::Ref<engine::ui::Button> btnExit;
  engine::Ref<engine::ui::Button> btnStart;
  engine::Ref<engine::ui::Dropdown> rarity;
  engine::Ref<engine::ui::Dropdown> specStat11;
  engine::Ref<engine::ui::Dropdown> specStat12;
  engine::Ref<engine::ui::Slider> ammout;
  engine::Ref<engine::ui::InputField> inputAmnout;
  std::vector<IAttribute> attackAttributeString;
  std::vector<IAttribute> defendAttributeString;
  std::vector<std::string> rarityNames;
  Attribute attributeAttack;
  Attribute attributeDefend;
  UserData* userData = nullptr;

  void Close();
  void StartAuto();
  void ChangeValueSlider();
  void ChangeInputVaule();
  void SetUpUserAuto();
  void FillDropDownList(const Attribute& pool, std::vector<IAttribute>& list, engine::ui::Dropdown& dropdown);
  void AddListener();
  void FillRarityDropDown();
  void SetUpRarity(ItemTier selectedRarity);
  void OnFoodChange(const GameItem& item);

 protected:
  void Awake() override;
  void Start() override;

 private:
  int SliderHits() const;
  void StoreHits(int hits);
  void SetSliderMaxToFood();
};
