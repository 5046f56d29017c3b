#include "MiniGame/Zembrio/block_obj.h"

#include "MiniGame/Zembrio/grid_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace ZembrioGame {

void BlockObj::OnClickBlock() {
  if (auto* board = grid.Get()) board->OnClickBlock(cell());
}

void BlockObj::SetData(const std::string& sprite) {
  blockName = sprite;
  isBlank = sprite.empty();
  if (auto* picture = contentImg.Get()) {
    if (!isBlank) picture->SetSprite(sprite);
    picture->gameObject().SetActive(!isBlank);
    picture->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  if (auto* back = blockImg.Get()) {
    back->gameObject().SetActive(!isBlank);
    back->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  SetSelected(false);
  SetInteractable(true);
}

void BlockObj::SetBlank() {
  blockName.clear();
  isBlank = true;
  if (auto* picture = contentImg.Get()) picture->gameObject().SetActive(false);
  if (auto* back = blockImg.Get()) back->gameObject().SetActive(false);
}

void BlockObj::SetSelected(bool selected) {
  if (auto* back = blockImg.Get()) back->SetColor(selected ? kSelectedTint : engine::Color::White());
}

void BlockObj::SetInteractable(bool on) {
  if (auto* button = blockBtn.Get()) button->SetInteractable(on);
}

}  // namespace ZembrioGame
