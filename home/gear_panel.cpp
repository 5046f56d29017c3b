/*
 * Lays out a gear column from top to bottom and returns links to the parts its owner fills in.
 * Vertical positions are measured from one top offset, which moves down when there is a heading.
 * The name and row texts start empty, and the item slot is built from EquipmentItem's own
 * template. ClearRowsFrom later blanks the rows that a piece does not use.
 */
#include "home/gear_panel.h"

#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/equipment_item.h"
#include "foundation/ui/ui_widgets.h"

GearPanelParts BuildGearPanel(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                              engine::Vector2 position, float width, const std::string& heading) {
  GearPanelParts parts;
  engine::GameObject& column = widgets::Element(scene, parent, name, {0.5f, 1.0f}, position, {width, 560.0f});
  // A heading takes 30 units plus a gap of 2, and everything below it shifts by that amount.
  const float top = heading.empty() ? 0.0f : -32.0f;
  if (!heading.empty()) {
    auto& label = widgets::Label(scene, column.transform(), "Heading", {0.5f, 1.0f}, {0.0f, 0.0f}, {width, 30.0f},
                                 heading, 20.0f, true);
    label.SetColor(engine::Color::FromBytes(255, 214, 102));
    parts.heading = label.RefAs<engine::ui::Text>();
  }
  parts.name = widgets::Label(scene, column.transform(), "WeaponName", {0.5f, 1.0f}, {0.0f, top}, {width, 40.0f}, "", 26.0f, true)
                   .RefAs<engine::ui::Text>();
  engine::GameObject& item = engine::Instantiate(scene, EquipmentItem::MakeTemplate(), &column.transform());
  auto& itemRect = *item.GetComponent<engine::ui::RectTransform>();
  itemRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  itemRect.SetPivot({0.5f, 1.0f});
  // The pivot is at the slot's top edge, so a slot 112 high reaches from top - 48 to top - 160,
  // just above the second name at top - 164.
  itemRect.SetAnchoredPosition({0.0f, top - 48.0f});
  parts.item = item.GetComponent<EquipmentItem>()->RefAs<EquipmentItem>();
  parts.nameUnderIcon = widgets::Label(scene, column.transform(), "WeaponNameUnderIcon", {0.5f, 1.0f}, {0.0f, top - 164.0f},
                                       {width, 30.0f}, "", 20.0f)
                            .RefAs<engine::ui::Text>();
  // With a heading the rows sit a little closer, so that eight of them still clear the buttons.
  const float rowStep = heading.empty() ? 40.0f : 36.0f;
  for (int i = 0; i < kGearPanelRows; ++i) {
    // The last row (i = 7) lies at -484 without a heading and at -32 - 204 - 252 = -488 with one,
    // so both layouts end at nearly the same height.
    const float y = top - 204.0f - rowStep * static_cast<float>(i);
    auto& title = widgets::Label(scene, column.transform(), "Title" + std::to_string(i), {0.0f, 1.0f}, {8.0f, y},
                                 {width * kGearTitleShare - 8.0f, 34.0f}, "", kGearRowFontSize);
    title.SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    title.SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
    auto& value = widgets::Label(scene, column.transform(), "Value" + std::to_string(i), {1.0f, 1.0f}, {-8.0f, y},
                                 {width * (1.0f - kGearTitleShare) - 8.0f, 34.0f}, "", kGearRowFontSize, true);
    value.SetAlignment(engine::ui::TextAnchor::MiddleRight);
    value.SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
    parts.titles.push_back(title.RefAs<engine::ui::Text>());
    parts.values.push_back(value.RefAs<engine::ui::Text>());
  }
  return parts;
}

void ClearRowsFrom(const std::vector<engine::Ref<engine::ui::Text>>& titles,
                   const std::vector<engine::Ref<engine::ui::Text>>& values, size_t used) {
  // The lists are walked separately, so they may differ in length; a used count past the end
  // changes nothing, and empty links are skipped.
  for (size_t i = used; i < titles.size(); ++i)
    if (titles[i]) titles[i]->SetText("");
  for (size_t i = used; i < values.size(); ++i)
    if (values[i]) values[i]->SetText("");
}
