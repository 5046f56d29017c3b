#pragma once
// One tile on the screen: its background and picture, and its button. It holds no rule: the
// level manager says whether it can be clicked and what it shows, and hears its clicks.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace ThreeTiles {

class Tile : public engine::Component {
 public:
  // Links the level manager sets, always.
  engine::Ref<engine::ui::Image> bg;
  engine::Ref<engine::ui::Image> myImage;
  engine::Ref<engine::ui::Button> button;
  int index = -1;  // the tile of the board model

  // Raised with `index` on a click.
  engine::Event<int> OnClick;

  // Clickable: hit-testing on and the button interactable; else neither. `covered` greys the
  // tile so the player sees it waits under another.
  void SetClickable(bool clickable, bool covered);
  void SetTileSprite(const std::string& spriteName);

 protected:
  void Start() override;

 private:
  void ButtonClick();
};

}  // namespace ThreeTiles
