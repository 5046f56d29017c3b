#pragma once
// The screen every mini-game is drawn on: its own canvas above the home and its windows, scaled
// from the same 540 x 960 portrait canvas as the home.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"

namespace Communication {

engine::GameObject& CreateGamePanel(engine::Scene& scene, engine::Transform* parent, const std::string& name);

// A button whose click calls a member of its owner, for as long as the owner lives.
template <typename C>
engine::ui::Button& Bound(engine::ui::Button& button, C& owner, void (C::*handler)()) {
  button.onClick.Subscribe(&owner, handler);
  return button;
}

}  // namespace Communication
