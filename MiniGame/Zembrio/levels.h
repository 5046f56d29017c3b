#pragma once
// The level picker: each time it opens, one button per level loaded so far, labelled with its
// number; a pick plays that level in place without a report, so the stored level stays.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Text;
}

namespace ZembrioGame {

class GameSceneManager;
class GridManager;

class LevelBtn : public engine::Component {
 public:
  // Set by the picker that makes the button, always: listed in RequiredLinks.
  engine::Ref<engine::ui::Text> levelTxt;
  engine::Ref<GridManager> grid;
  engine::Ref<GameSceneManager> sceneManager;
  int level = 0;

  void RequiredLinks(engine::LinkList& links) override;

  void SetLevelText(int number);
  void OnClick();
};

class Levels : public engine::Component {
 public:
  // Set by the template, always: listed in RequiredLinks.
  engine::Ref<engine::GameObject> content;
  engine::Ref<GridManager> grid;
  engine::Ref<GameSceneManager> sceneManager;
  std::vector<engine::Ref<LevelBtn>> listBtn;

  void RequiredLinks(engine::LinkList& links) override;

 protected:
  void OnEnable() override;
};

}  // namespace ZembrioGame
