/*
 * Shows one cell as a tile and passes its taps to the grid as a cell position. SetData resets the
 * tile for a new picture, while SetBlank only forgets the name and hides both images.
 */
#include "MiniGame/Zembrio/block_obj.h"

#include "MiniGame/Zembrio/grid_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace ZembrioGame {

void BlockObj::RequiredLinks(engine::LinkList& links) {
  links.Add("blockImg", blockImg);
  links.Add("contentImg", contentImg);
  links.Add("blockBtn", blockBtn);
  links.Add("grid", grid);
}

void BlockObj::OnClickBlock() { grid->OnClickBlock(cell()); }

void BlockObj::SetData(const std::string& sprite) {
  blockName = sprite;
  isBlank = sprite.empty();
  // A blank tile keeps its old sprite, hidden, so isBlank and blockName tell what the cell holds,
  // not the image.
  if (!isBlank) contentImg->SetSprite(sprite);
  contentImg->gameObject().SetActive(!isBlank);
  contentImg->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  blockImg->gameObject().SetActive(!isBlank);
  blockImg->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  SetSelected(false);
  SetInteractable(true);
}

void BlockObj::SetBlank() {
  // Scale, tint and the button's state stay as they were until the next SetData.
  blockName.clear();
  isBlank = true;
  contentImg->gameObject().SetActive(false);
  blockImg->gameObject().SetActive(false);
}

void BlockObj::SetSelected(bool selected) {
  blockImg->SetColor(selected ? kSelectedTint : engine::Color::White());
}

void BlockObj::SetInteractable(bool on) {
  blockBtn->SetInteractable(on);
}

}  // namespace ZembrioGame
