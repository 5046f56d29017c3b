/*
 * Carries a click from the button to OnClick as the tile's index, and in the other direction puts
 * the state and picture it is given on its two images.
 */
#include "MiniGame/ThreeTiles/tile.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace ThreeTiles {

namespace {
constexpr engine::Color kCoveredTint{0.55f, 0.55f, 0.6f, 1.0f};
}

void Tile::Start() { button->onClick.Subscribe(this, &Tile::ButtonClick); }

void Tile::ButtonClick() { OnClick.Invoke(index); }

void Tile::SetClickable(bool clickable, bool covered) {
  bg->SetRaycastTarget(clickable);
  myImage->SetRaycastTarget(clickable);
  button->SetInteractable(clickable);
  // The tint follows `covered` alone: a tile that is neither clickable nor covered stays white.
  const engine::Color tint = covered ? kCoveredTint : engine::Color::White();
  bg->SetColor(tint);
  myImage->SetColor(tint);
}

void Tile::SetTileSprite(const std::string& spriteName) { myImage->SetSprite(spriteName); }

}  // namespace ThreeTiles
