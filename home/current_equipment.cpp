/*
 * Shows one piece of gear: its name, its item cell and a row of title and number per attribute.
 * The same component serves as a window of its own, built by MakeTemplate with two close controls,
 * and as a plain half of another window, where those controls stay unset. FillData may be called
 * again for another piece; it rewrites the rows, while AddListener wires the close controls on the
 * first call only.
 */
#include "home/current_equipment.h"

#include "engine/core/links.h"
#include "engine/core/scene.h"
#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/core/game_data_manager.h"
#include "foundation/ui/popup_frame.h"
#include "home/equipment_item.h"
#include "home/gear_panel.h"

engine::Template CurrentEquipment::MakeTemplate() {
  return engine::Template{"CurrentEquipment", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                            PopupFrame frame = BuildPopupFrame(scene, parent, "CurrentEquipment", {400.0f, 620.0f});
                            auto& popup = frame.root.AddComponent<CurrentEquipment>();
                            LinkPopup(popup, frame);
                            GearPanelParts parts = BuildGearPanel(scene, frame.panel.transform(), "Gear", {0.0f, -24.0f}, 360.0f);
                            popup.currentEquip = parts.titles;
                            popup.currentEquipNumber = parts.values;
                            popup.weaponName = parts.name;
                            popup.weaponNameUnderIcon = parts.nameUnderIcon;
                            popup.equipmentItem = parts.item;
                            // The blocker gets a button of its own, so a tap on it closes the
                            // window just as the corner button does.
                            auto& backgroundButton = frame.blocker.AddComponent<engine::ui::Button>();
                            engine::GameObject& close = scene.CreateObject("BtnClose", &frame.panel.transform());
                            auto& rect = close.AddComponent<engine::ui::RectTransform>();
                            rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
                            rect.SetSizeDelta({56.0f, 56.0f});
                            rect.SetAnchoredPosition({-12.0f, -12.0f});
                            close.AddComponent<engine::ui::Image>().SetSprite("ui_close");
                            popup.SetCloseControls(&backgroundButton, &close.AddComponent<engine::ui::Button>());
                            return frame.root;
                          }};
}

// Call it before the first FillData: AddListener runs its subscriptions once, so a control set
// later would get no close action. A null argument leaves that control as it was.
void CurrentEquipment::SetCloseControls(engine::ui::Button* backgroundButton, engine::ui::Button* close) {
  // Only the equipped-piece window has these; the comparison's half shows the same piece without.
  if (backgroundButton) background = backgroundButton->RefAs<engine::ui::Button>();
  if (close) closeButton = close->RefAs<engine::ui::Button>();
}

void CurrentEquipment::FillData(const Gear& item) {
  const std::vector<IAttributeItem>& entries = item.itemAttribute.Data();
  // Bounded by the attributes and by both label lists, so no index runs past the shortest: 2
  // attributes on 4 label pairs fill rows 0 and 1, and clearing starts at row 2.
  const size_t rows = std::min(entries.size(), std::min(currentEquip.size(), currentEquipNumber.size()));
  for (size_t i = 0; i < rows; ++i) {
    currentEquip[i]->SetText(entries[i].GetTitle());
    currentEquipNumber[i]->SetText(entries[i].GetNumber(false));
  }
  ClearRowsFrom(currentEquip, currentEquipNumber, rows);
  const GearAsset* entry = Singleton<GameDataManager>::Instance().GetGearAsset(item.id);
  // The name depends on the tier as well as the id; without an asset both labels become empty.
  const std::string name = entry ? entry->GetName(item.tier) : std::string();
  weaponName->SetText(name);
  weaponNameUnderIcon->SetText(name);
  equipmentItem->SetData(&item, item.id);
  AddListener();
}

void CurrentEquipment::AddListener() {
  if (listenersAdded_) return;  // one close action per control, however often it is filled
  // Set even when neither control exists, so the first fill settles the wiring for good.
  listenersAdded_ = true;
  if (background) background->onClick.Subscribe(*this, [this] { Close(); });
  if (closeButton) closeButton->onClick.Subscribe(*this, [this] { Close(); });
}

void CurrentEquipment::Close() { Disappear(); }

// The background and the close button are left out of the list, because the piece is also shown
// where neither exists.
void CurrentEquipment::RequiredLinks(engine::LinkList& links) {
  links.Add("currentEquip", currentEquip);
  links.Add("currentEquipNumber", currentEquipNumber);
  links.Add("weaponName", weaponName);
  links.Add("weaponNameUnderIcon", weaponNameUnderIcon);
  links.Add("equipmentItem", equipmentItem);
}
