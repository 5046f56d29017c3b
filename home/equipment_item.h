#pragma once
#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/math/color.h"
#include "foundation/data/gear.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// One gear slot: the piece's icon on a background tinted by its tier, and its level; an empty
// slot shows the slot's empty picture and cannot be opened.
class EquipmentItem : public engine::Component {
 public:
  static engine::Template MakeTemplate();
  void RequiredLinks(engine::LinkList& links) override;
  // The tint of a gear tier counted from 1; outside 1..6 transparent black.
  static engine::Color TierColor(int tier);
  // The same table indexed by rarity (0..5).
  static engine::Color SetColor(ItemTier tier) { return TierColor(static_cast<int>(tier) + 1); }

  engine::Ref<engine::ui::Image> gearIcon;
  engine::Ref<engine::ui::Text> gearLevel;
  engine::Ref<engine::GameObject> level;
  engine::Ref<engine::ui::Button> itemBtn;
  int itemId = 0;
  engine::Ref<engine::ui::Image> itemBg;
  engine::Ref<engine::GameObject> bg;

  void SetData(const Gear* gear, int id);
  void OnClickEquipment();

 protected:
  void Awake() override;

 private:
  std::optional<Gear> gearItem;
};
