/*
 * Builds the comparison window and carries one offered piece from FillData2 to the player's
 * choice. FillData2 stores a copy of the new piece and fills both halves, matching attributes by
 * their id to choose the arrows. The offer then ends in one of two ways: ExactEquipment drops it
 * and tells the ExactEquip callback, while ChangeEquipment hands it to the hero. Both empty the
 * stored offer before anything else acts on the choice, so a piece cannot be equipped twice.
 */
#include "home/compare_manager.h"

#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/core/game_data_manager.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/popup_frame.h"
#include "home/current_equipment.h"
#include "home/equipment_item.h"
#include "home/gear_panel.h"
#include "foundation/ui/ui_widgets.h"
#include "home/new_equipment.h"

engine::Template CompareManager::MakeTemplate() {
  return engine::Template{"CompareManager", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                            PopupFrame frame = BuildPopupFrame(scene, parent, "CompareManager", {520.0f, 720.0f});
                            auto& popup = frame.root.AddComponent<CompareManager>();
                            LinkPopup(popup, frame);
                            engine::Transform& panel = frame.panel.transform();
                            widgets::Label(scene, panel, "Title", {0.5f, 1.0f}, {0.0f, -12.0f}, {400.0f, 44.0f}, "New Gear", 32.0f, true);
                            engine::GameObject& oldHalf = scene.CreateObject("Current", &panel);
                            // Each half stretches over the whole panel, so the positions inside it
                            // are measured from the panel; only the offsets of -128 and 128 put
                            // the two pieces side by side.
                            oldHalf.AddComponent<engine::ui::RectTransform>().StretchToParent();
                            // This half gets no SetCloseControls call, so its AddListener finds no
                            // button to subscribe to and the half cannot close by itself.
                            auto& current = oldHalf.AddComponent<CurrentEquipment>();
                            GearPanelParts oldParts = BuildGearPanel(scene, oldHalf.transform(), "Gear", {-128.0f, -64.0f}, 244.0f,
                                                                     "Equipped");
                            current.currentEquip = oldParts.titles;
                            current.currentEquipNumber = oldParts.values;
                            current.weaponName = oldParts.name;
                            current.weaponNameUnderIcon = oldParts.nameUnderIcon;
                            current.equipmentItem = oldParts.item;
                            engine::GameObject& newHalf = scene.CreateObject("New", &panel);
                            newHalf.AddComponent<engine::ui::RectTransform>().StretchToParent();
                            auto& offered = newHalf.AddComponent<NewEquipment>();
                            GearPanelParts newParts = BuildGearPanel(scene, newHalf.transform(), "Gear", {128.0f, -64.0f}, 244.0f,
                                                                     "New");
                            offered.newEquip = newParts.titles;
                            offered.newEquipNumber = newParts.values;
                            offered.weaponName = newParts.name;
                            offered.weaponNameUnderIcon = newParts.nameUnderIcon;
                            offered.newEquipmentItem = newParts.item;
                            // The two buttons are 220 wide and sit 124 to either side of the
                            // middle, which leaves 248 - 220 = 28 between them.
                            offered.Exact = widgets::TextButton(scene, newHalf.transform(), "Exact", {0.5f, 0.0f}, {-124.0f, 24.0f},
                                                                {220.0f, 84.0f}, "ui_button_gray", "Keep", 30.0f)
                                                .RefAs<engine::ui::Button>();
                            offered.Change = widgets::TextButton(scene, newHalf.transform(), "Change", {0.5f, 0.0f}, {124.0f, 24.0f},
                                                                 {220.0f, 84.0f}, "ui_button_green", "Change", 30.0f)
                                                 .RefAs<engine::ui::Button>();
                            popup.currentEquipment = current.RefAs<CurrentEquipment>();
                            popup.newEquipment = offered.RefAs<NewEquipment>();
                            offered.Change->onClick.Subscribe(popup, [&popup] { popup.ChangeEquipment(); });
                            return frame.root;
                          }};
}

// Wired at creation, before the first opening's callback, so the first offer already works.
void CompareManager::Awake() {
  // Goes through newEquipment to its Exact button, so both links must be set before Awake runs.
  newEquipment->Exact->onClick.Subscribe(*this, [this] { ExactEquipment(); });
}

// Compares the texts the player reads, not the stored values: two values that differ only in
// digits the format drops count as the same. Without an old entry the answer is false.
bool CompareManager::ShownDifferently(const IAttributeItem& newEntry, const IAttributeItem* oldEntry) {
  // The equipped half shows its values as the equipped-piece window does.
  const bool isInt = oldEntry && oldEntry->attributeID == IAttribute::MSPEED;
  return oldEntry && newEntry.GetNumber(isInt) != oldEntry->GetNumber(false);
}

std::string CompareManager::CompareText(const IAttributeItem& newEntry, const IAttributeItem* oldEntry) {
  if (!oldEntry) return newEntry.GetNumber(false);
  const bool isInt = oldEntry->attributeID == IAttribute::MSPEED;
  std::string text = newEntry.GetNumber(isInt);
  // Values that read the same get no arrow: "7 / 7" with an arrow would contradict itself.
  if (!ShownDifferently(newEntry, oldEntry)) return text;
  // The direction comes from the stored values: old 5 and new 8 give the new text with the up
  // arrow, old 8 and new 5 the down arrow. If the texts differ only through their format and the
  // values are equal, neither branch runs and no arrow is added.
  if (oldEntry->value > newEntry.value) text += kDownArrow;
  else if (oldEntry->value < newEntry.value) text += kUpArrow;
  return text;
}

void CompareManager::FillData2(const Gear& currentEquip, const Gear& newEquip) {
  // Replaces an earlier offer that was not answered; from here on offered() returns this piece.
  gear = newEquip;
  currentEquipment->FillData(currentEquip);
  NewEquipment& half = *newEquipment;
  const GearAsset* entry = Singleton<GameDataManager>::Instance().GetGearAsset(newEquip.id);
  // An id without an asset gives an empty name, which also clears the name of the piece shown
  // before.
  const std::string name = entry ? entry->GetName(newEquip.tier) : std::string();
  half.weaponName->SetText(name);
  half.weaponNameUnderIcon->SetText(name);
  half.newEquipmentItem->SetData(&newEquip, newEquip.id);
  const auto& entries = newEquip.itemAttribute.Data();
  // The shortest of the three lists sets the limit: 4 attributes with 3 title and 3 number labels
  // fill 3 rows, and the fourth attribute is not shown.
  const size_t rows = std::min(entries.size(), std::min(half.newEquip.size(), half.newEquipNumber.size()));
  for (size_t i = 0; i < rows; ++i) {
    half.newEquip[i]->SetText(entries[i].GetTitle());
    // Rows follow the new piece, so an attribute that only the equipped piece has gets no row in
    // this half. One that only the new piece has finds no old entry and is shown without an arrow.
    const IAttributeItem* old = currentEquip.itemAttribute.GetAttribute(entries[i].attributeID);
    engine::ui::Text& value = *half.newEquipNumber[i];
    // Uses the same test as CompareText, so a sprite set is chosen only for a value whose text can
    // carry an arrow.
    if (old && ShownDifferently(entries[i], old)) {
      if (old->value > entries[i].value) value.SetSpriteSet(redarrow);
      else if (old->value < entries[i].value) value.SetSpriteSet(greenarrow);
    }
    value.SetText(CompareText(entries[i], old));
  }
  // Rows past the last attribute would otherwise keep the text of an earlier, longer piece.
  ClearRowsFrom(half.newEquip, half.newEquipNumber, rows);
}

void CompareManager::ExactEquipment() {
  // The offer is dropped and the window told to close before the callback runs, so the callback
  // already finds offered() empty.
  gear.reset();
  Close();
  if (ExactEquip) ExactEquip();
}

void CompareManager::ChangeEquipment() {
  if (gear) {
    // The copy is needed because the reset on the next line destroys the stored piece. A second
    // tap finds no offer and only closes the window.
    const Gear chosen = *gear;
    gear.reset();  // one offer, taken once
    Singleton<UserDataManager>::Instance().Hero().ChangeGear(chosen);
  }
  Close();
}

void CompareManager::Close() { Disappear(); }

void CompareManager::RequiredLinks(engine::LinkList& links) {
  links.Add("currentEquipment", currentEquipment);
  links.Add("newEquipment", newEquipment);
}

void NewEquipment::RequiredLinks(engine::LinkList& links) {
  links.Add("newEquip", newEquip);
  links.Add("newEquipNumber", newEquipNumber);
  links.Add("weaponName", weaponName);
  links.Add("weaponNameUnderIcon", weaponNameUnderIcon);
  links.Add("Exact", Exact);
  links.Add("Change", Change);
  links.Add("newEquipmentItem", newEquipmentItem);
}
