#pragma once
// The level picker: one button per entry of the list, labelled with its number; a pick plays
// that entry in place, without a report.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace WaterSort {

class Field;

class LevelBtn : public engine::Component {
 public:
  void RequiredLinks(engine::LinkList& links) override;

  // Set by the picker that makes the button, always.
  engine::Ref<engine::ui::Text> levelTxt;
  engine::Ref<Field> field;
  engine::Ref<engine::GameObject> popupSelectLevel;
  engine::Ref<engine::GameObject> popupMenu;
  int level = 0;  // the level number the pick plays: the entry's position in the list

  // The label shows `text`; the level is the text read as a number (the picker then sets it to
  // the entry's position, which differs from the label only when the file's numbers have gaps).
  void SetLevelText(const std::string& text);
  void OnClick();
};

class SelectLevel : public engine::Component {
 public:
  void RequiredLinks(engine::LinkList& links) override;

  // Set by the template, always: listed in RequiredLinks, checked once when the template is built,
  // then used as they are.
  engine::Ref<engine::GameObject> content;
  engine::Ref<Field> field;
  engine::Ref<engine::GameObject> popupMenu;
  std::vector<engine::Ref<LevelBtn>> listBtn;

  void ClearData();

 protected:
  void OnEnable() override;
};

}  // namespace WaterSort
