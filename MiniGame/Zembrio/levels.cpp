/*
 * Builds the level picker's buttons and carries a pick to the board. Each button holds its own
 * level number and links to the board and the scene manager, so a click needs nothing from the
 * picker itself.
 */
#include "MiniGame/Zembrio/levels.h"

#include <string>

#include "MiniGame/Zembrio/game_scene_manager.h"
#include "MiniGame/Zembrio/grid_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_widgets.h"

namespace ZembrioGame {

void LevelBtn::RequiredLinks(engine::LinkList& links) {
  links.Add("levelTxt", levelTxt);
  links.Add("grid", grid);
  links.Add("sceneManager", sceneManager);
}

void LevelBtn::SetLevelText(int number) {
  level = number;
  levelTxt->SetText(std::to_string(number));
}

void LevelBtn::OnClick() {
  // The new level is dealt while the clock still stands; ClosePicker then starts it.
  grid->PickLevel(level);
  sceneManager->ClosePicker();
}

void Levels::RequiredLinks(engine::LinkList& links) {
  links.Add("content", content);
  links.Add("grid", grid);
  links.Add("sceneManager", sceneManager);
}

// Rebuilt at each opening, because more levels may have loaded since the last one.
void Levels::OnEnable() {
  listBtn.clear();
  engine::GameObject* parent = content.Get();
  scene().DestroyChildren(parent->transform());
  GridManager* board = grid.Get();
  constexpr int kColumns = 6;
  int i = 0;
  for (const LevelData& data : board->listLevels) {
    // Six buttons to a row, placed from the top centre: i = 7 is column 1 of row 1, at x = -126
    // and y = -112.
    const float x = -210.0f + 84.0f * static_cast<float>(i % kColumns);
    const float y = -36.0f - 76.0f * static_cast<float>(i / kColumns);
    auto& button = widgets::TextButton(scene(), parent->transform(), "Level" + std::to_string(data.level), {0.5f, 1.0f},
                                       {x, y}, {74.0f, 64.0f}, "ui_button", "", 26.0f);
    auto& levelBtn = button.gameObject().AddComponent<LevelBtn>();
    // The label is found by name, so TextButton has to make a child called "Text".
    levelBtn.levelTxt = button.gameObject().transform().Find("Text")->gameObject().GetComponent<engine::ui::Text>()->RefAs<engine::ui::Text>();
    levelBtn.grid = grid;
    levelBtn.sceneManager = sceneManager;
    levelBtn.SetLevelText(data.level);
    button.onClick.Subscribe(&levelBtn, &LevelBtn::OnClick);
    listBtn.push_back(levelBtn.RefAs<LevelBtn>());
    ++i;
  }
}

}  // namespace ZembrioGame
