/*
 * Builds and fills the view of one gear slot. MakeTemplate assembles the pictures, badge and
 * button and stores their links in the component; Awake wires the button's click. SetData then
 * switches between a filled and an empty look, and for a filled slot keeps its own copy of the
 * piece. A click hands that copy to the CurrentEquipment popup.
 */
#include "home/equipment_item.h"

#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/core/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "home/current_equipment.h"
#include "foundation/ui/ui_widgets.h"

namespace {

constexpr float kSlotSize = 112.0f;

// Takes the manager that already exists and asks Instance only when there is none. SetData checks
// the result for null before it uses the entry.
const GearAsset* CatalogueEntry(int id) {
  GameDataManager* data = Singleton<GameDataManager>::Existing();
  if (!data) data = &Singleton<GameDataManager>::Instance();
  return data->GetGearAsset(id);
}

}  // namespace

engine::Color EquipmentItem::TierColor(int tier) {
  static constexpr unsigned char kRgb[6][3] = {{222, 222, 222}, {129, 164, 108}, {69, 137, 182},
                                               {161, 100, 170}, {224, 155, 80},  {219, 89, 89}};
  // Tiers count from 1 and the table from 0, so tier 3 reads row 2, which is 69, 137, 182. The
  // range check must come before the lookup, or tier 0 would read before the table.
  if (tier < 1 || tier > 6) return engine::Color::Clear();
  const unsigned char* c = kRgb[tier - 1];
  return engine::Color(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1.0f);
}

engine::Template EquipmentItem::MakeTemplate() {
  return engine::Template{"EquipmentItem", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                            engine::GameObject& root = scene.CreateObject("EquipmentItem", parent);
                            root.AddComponent<engine::ui::RectTransform>().SetSizeDelta({kSlotSize, kSlotSize});
                            widgets::AddImage(root, "ui_slot").SetRaycastTarget(false);
                            auto& item = root.AddComponent<EquipmentItem>();
                            engine::GameObject& bgObject = widgets::Stretched(scene, root.transform(), "Bg");
                            auto& bgImage = widgets::AddImage(bgObject, "home_slot_bg");
                            // The frame, background and badge pictures do not take pointer hits;
                            // the icon carries the button, and SetData turns its hits on or off.
                            bgImage.SetRaycastTarget(false);
                            engine::GameObject& icon =
                                widgets::Element(scene, root.transform(), "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {80.0f, 80.0f});
                            auto& iconImage = widgets::AddImage(icon, "gear_weapon_empty");
                            auto& button = icon.AddComponent<engine::ui::Button>();
                            button.SetTargetGraphic(&iconImage);
                            engine::GameObject& levelObject = widgets::Element(scene, root.transform(), "Level", {0.5f, 0.0f},
                                                                               {0.0f, 2.0f}, {kSlotSize - 8.0f, 28.0f});
                            widgets::AddImage(levelObject, "home_level_badge").SetRaycastTarget(false);
                            auto& levelText = widgets::AddLabel(widgets::Stretched(scene, levelObject.transform(), "Text"),
                                                                "Lv. 1", 20.0f, true);
                            item.gearIcon = iconImage.RefAs<engine::ui::Image>();
                            item.gearLevel = levelText.RefAs<engine::ui::Text>();
                            // Badge and background are linked as whole objects too, because
                            // SetData hides them together with what they carry.
                            item.level = levelObject.ref();
                            item.itemBtn = button.RefAs<engine::ui::Button>();
                            item.itemBg = bgImage.RefAs<engine::ui::Image>();
                            item.bg = bgObject.ref();
                            return root;
                          }};
}

void EquipmentItem::Awake() {
  itemBtn->onClick.Subscribe(*this, [this] { OnClickEquipment(); });
}

void EquipmentItem::SetData(const Gear* gear, int id) {
  // With a piece, its own id picks the catalogue entry and the id argument is ignored; the
  // argument counts only for an empty slot.
  const GearAsset* entry = CatalogueEntry(gear ? gear->id : id);
  if (gear) {
    gearIcon->SetRaycastTarget(true);
    itemId = gear->id;
    level->SetActive(true);
    bg->SetActive(true);
    itemBg->SetColor(TierColor(gear->tier));
    // Copied, so a later click does not depend on the caller's pointer still being valid.
    gearItem = *gear;
    // Without a catalogue entry the icon keeps the sprite it had, while the tint and level are
    // still updated.
    if (entry) gearIcon->SetSprite(entry->GetIcon(gear->tier));
    gearLevel->SetText("Lv. " + std::to_string(gear->level));
  } else {
    itemId = id;
    bg->SetActive(false);
    // Real pieces have tiers from 1, so icon 0 is free to be the empty picture.
    if (entry) gearIcon->SetSprite(entry->GetIcon(0));
    level->SetActive(false);
    gearIcon->SetRaycastTarget(false);
  }
  // Comes after the sprite is chosen, since the native size is that of the current sprite; it
  // replaces the template's 80 by 80.
  gearIcon->SetNativeSize();
}

void EquipmentItem::OnClickEquipment() {
  if (!gearItem) return;
  // The popup callback captures this local copy, not the slot, so it stays valid whatever happens
  // to the slot.
  const Gear shown = *gearItem;
  Singleton<UIManager>::Instance().ShowPopup<CurrentEquipment>([shown](CurrentEquipment& popup) { popup.FillData(shown); });
}

void EquipmentItem::RequiredLinks(engine::LinkList& links) {
  links.Add("gearIcon", gearIcon);
  links.Add("gearLevel", gearLevel);
  links.Add("level", level);
  links.Add("itemBtn", itemBtn);
  links.Add("itemBg", itemBg);
  links.Add("bg", bg);
}
