/*
 * Fills the picker with a button per level each time its panel is enabled, and passes a pick on to
 * Field. Buttons are made fresh on each opening, so the old ones are destroyed first.
 */
#include "MiniGame/WaterSort/select_level.h"

#include <charconv>

#include "MiniGame/WaterSort/field.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_widgets.h"

namespace WaterSort {

void LevelBtn::SetLevelText(const std::string& text) {
  levelTxt->SetText(text);
  int value = 0;
  // Text that does not start with a number leaves level as it was; "12a" would give 12.
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc()) level = value;
}

void LevelBtn::OnClick() {
  popupSelectLevel->SetActive(false);
  popupMenu->SetActive(false);
  field->PickLevel(level);
}

void SelectLevel::ClearData() {
  // The refs are dropped along with the buttons they point to.
  listBtn.clear();
  scene().DestroyChildren(content->transform());
}

void SelectLevel::OnEnable() {
  ClearData();
  // Levels that could not be read leave the picker empty; the board says why.
  if (!field->levels()) return;
  constexpr int kColumns = 5;
  const engine::Vector2 topLeft{0.5f, 1.0f};
  int i = 0;
  for (const LevelData& data : field->levels()->listLevels) {
    // Five columns, 100 units apart, in rows 84 apart: button 7 is in column 2 of row 1, at x = 0
    // and y = -124.
    const float x = -200.0f + 100.0f * static_cast<float>(i % kColumns);
    const float y = -40.0f - 84.0f * static_cast<float>(i / kColumns);
    auto& button = widgets::TextButton(scene(), content->transform(), "Level" + std::to_string(i), topLeft, {x, y}, {88.0f, 70.0f},
                                       "ui_button", "", 28.0f);
    auto& levelBtn = button.gameObject().AddComponent<LevelBtn>();
    levelBtn.levelTxt = button.gameObject().transform().Find("Text")->gameObject().GetComponent<engine::ui::Text>()->RefAs<engine::ui::Text>();
    levelBtn.field = field;
    levelBtn.popupSelectLevel = gameObject().ref();
    levelBtn.popupMenu = popupMenu;
    levelBtn.SetLevelText(std::to_string(data.level));
    // Must follow SetLevelText, which has just set level to the number on the label, while
    // ForLevel counts by position.
    levelBtn.level = i;  // the button plays its own entry, whatever number the file gave it
    // Subscribed once the links are set, since OnClick uses them untested.
    button.onClick.Subscribe(&levelBtn, &LevelBtn::OnClick);
    listBtn.push_back(levelBtn.RefAs<LevelBtn>());
    ++i;
  }
}

void LevelBtn::RequiredLinks(engine::LinkList& links) {
  links.Add("levelTxt", levelTxt);
  links.Add("field", field);
  links.Add("popupSelectLevel", popupSelectLevel);
  links.Add("popupMenu", popupMenu);
}

void SelectLevel::RequiredLinks(engine::LinkList& links) {
  links.Add("content", content);
  links.Add("field", field);
  links.Add("popupMenu", popupMenu);
}

}  // namespace WaterSort
