#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "foundation/ui/popup.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class EquipmentItem;

// The new-piece half of the comparison window, with the keep and change buttons.
class NewEquipment : public Popup {
 public:
  void RequiredLinks(engine::LinkList& links) override;
  std::vector<engine::Ref<engine::ui::Text>> newEquip;
  std::vector<engine::Ref<engine::ui::Text>> newEquipNumber;
  engine::Ref<engine::ui::Text> weaponName;
  engine::Ref<engine::ui::Text> weaponNameUnderIcon;
  engine::Ref<engine::ui::Button> Exact;
  engine::Ref<engine::ui::Button> Change;
  engine::Ref<EquipmentItem> newEquipmentItem;
};
