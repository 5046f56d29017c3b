#pragma once
// One cell's tile on screen: its background (tinted while selected, hidden when blank) and its
// picture, and the button that hands a tap to the board. Blank cells keep their button, so a tap
// on one reaches the rules, which ignore it.
#include <string>

#include "MiniGame/Zembrio/pair_board.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace ZembrioGame {

class GridManager;

// The selected tile's tint.
inline const engine::Color kSelectedTint{229 / 255.0f, 153 / 255.0f, 153 / 255.0f, 225 / 255.0f};

class BlockObj : public engine::Component {
 public:
  int blockID = 0;
  std::string blockName;  // the picture's sprite; two tiles match when these are equal
  // Set by the grid manager that makes the tile, always: listed in RequiredLinks.
  engine::Ref<engine::ui::Image> blockImg;
  engine::Ref<engine::ui::Image> contentImg;
  engine::Ref<engine::ui::Button> blockBtn;
  engine::Ref<GridManager> grid;
  bool isBlank = true;
  int x = 0;
  int y = 0;

  void RequiredLinks(engine::LinkList& links) override;

  void OnClickBlock();
  // Shows a picture, or nothing for a blank cell.
  void SetData(const std::string& sprite);
  void SetBlank();
  void SetSelected(bool selected);
  void SetInteractable(bool on);
  Cell cell() const { return {x, y}; }
};

}  // namespace ZembrioGame
