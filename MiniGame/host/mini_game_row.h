#pragma once
// What the bridge knows of one mini-game: one row each, in MiniGame/mini_game_table.cpp. The
// record's side of a game (its stored level field and save key) is its row in kMiniGameRecord.
#include <cstdint>
#include <string>

#include "foundation/data/mini_game_type.h"

#include "engine/core/game_object.h"

namespace engine {
class AssetLoader;
}  // namespace engine

namespace Communication {

struct MiniGameRow;

// What the bridge hands a game when it starts an attempt.
struct LevelHandOver {
  int32_t level = 0;       // the stored level, unchanged: the game maps it to its own levels
  bool firstCall = false;  // true: the instance was made by this call; false: a live one is shown again
};

// The game's side of its row, defined in the game's own folder.
struct GamePlug {
  // Registers the game's template under row.address (and anything else the game loads by address).
  void (*registerTemplate)(engine::AssetLoader& loader, const MiniGameRow& row);
  // The game's main component in a fresh instance; null when the template holds none.
  engine::Component* (*findGameManager)(engine::GameObject& instanceRoot);
  // Starts an attempt: hands the level over as the game wants it and activates the game.
  void (*loadLevel)(engine::Component& gameManager, const LevelHandOver& handOver);
};

struct MiniGameRow {
  MiniGameType type;
  const char* title;       // the launch button's caption; the button is "Btn" + title
  const char* address;     // the template's address with the asset loader
  bool destroyedOnReport;  // the bridge destroys the instance after every report
  const GamePlug* plug;    // null while the game is not part of this build
};

// Helpers for a game's plug.
template <typename T>
engine::Component* FindInChildren(engine::GameObject& root) {
  return root.GetComponentInChildren<T>(true);
}
template <typename T>
engine::Component* FindOnRoot(engine::GameObject& root) {
  return root.GetComponent<T>();
}
template <typename T, void (*Load)(T&, const LevelHandOver&)>
void LoadLevelAs(engine::Component& gameManager, const LevelHandOver& handOver) {
  Load(static_cast<T&>(gameManager), handOver);
}

}  // namespace Communication
