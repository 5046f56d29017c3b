#pragma once
// The screen every mini-game is drawn on: its own canvas above the home and its windows, scaled
// from the same 540 x 960 portrait canvas as the home, named from the game's row ("<title>Game"),
// with the instance's GameAttempt on it.
#include <string>

#include "MiniGame/host/back_key.h"
#include "MiniGame/host/game_attempt.h"
#include "MiniGame/host/mini_game_row.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"

namespace Communication {

engine::GameObject& CreateGamePanel(engine::Scene& scene, engine::Transform* parent, const MiniGameRow& row);
// The name CreateGamePanel gives the row's panel.
std::string GamePanelName(const MiniGameRow& row);
// The attempt on a panel made by CreateGamePanel.
GameAttempt& AttemptOf(engine::GameObject& panel);
// What Esc does on a panel made by CreateGamePanel (see back_key.h).
BackKey& BackKeyOf(engine::GameObject& panel);

// A button whose click calls a member of its owner, for as long as the owner lives.
template <typename C>
engine::ui::Button& Bound(engine::ui::Button& button, C& owner, void (C::*handler)()) {
  button.onClick.Subscribe(&owner, handler);
  return button;
}

}  // namespace Communication
