#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "foundation/data/gear.h"
#include "foundation/ui/popup.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class EquipmentItem;

// The window showing one equipped piece; also the old half of the comparison window, where it
// has no close controls of its own.
class CurrentEquipment : public Popup {
 public:
  static engine::Template MakeTemplate();
  void RequiredLinks(engine::LinkList& links) override;

  std::vector<engine::Ref<engine::ui::Text>> currentEquip;
  std::vector<engine::Ref<engine::ui::Text>> currentEquipNumber;
  engine::Ref<engine::ui::Text> weaponName;
  engine::Ref<engine::ui::Text> weaponNameUnderIcon;
  engine::Ref<EquipmentItem> equipmentItem;

  void FillData(const Gear& item);
  void AddListener();
  void Close();
  void SetCloseControls(engine::ui::Button* backgroundButton, engine::ui::Button* close);

 private:
  engine::Ref<engine::ui::Button> background;
  engine::Ref<engine::ui::Button> closeButton;
  bool listenersAdded_ = false;
};
