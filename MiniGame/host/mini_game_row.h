#pragma once
// What the bridge knows of one mini-game: one row each, in MiniGame/mini_game_table.cpp. The
// record's side of a game (its stored level field and save key) is its row in kMiniGameRecord.
#include <cstdint>
#include <string>

#include "foundation/data/mini_game_type.h"

#include "engine/core/game_object.h"

namespace engine {
class AssetLoader;
class Scene;
}  // namespace engine

namespace Communication {

struct MiniGameRow;

// What the bridge hands a game when it starts an attempt.
struct LevelHandOver {
  int32_t level = 0;       // the stored level, unchanged: the game maps it to its own levels
  bool firstCall = false;  // true: the instance was made by this call; false: a live one is shown again
};

// The game's side of its row, defined in the game's own folder (make it with MakePlug).
struct GamePlug {
  // Builds the game's objects on `panel`, the panel the host made for this instance (named from
  // the row, with its GameAttempt); the host registers the template under row.address.
  void (*build)(engine::Scene& scene, engine::GameObject& panel, const MiniGameRow& row);
  // Registers what else the game loads by address (its data files' readers); null for nothing.
  void (*registerAssets)(engine::AssetLoader& loader);
  // The game's main component in a fresh instance; null when the template holds none.
  engine::Component* (*findGameManager)(engine::GameObject& instanceRoot);
  // Hands the level over as the game wants it; the host has opened the attempt before and
  // activates the game's object after.
  void (*loadLevel)(engine::Component& gameManager, const LevelHandOver& handOver);
};

struct MiniGameRow {
  MiniGameType type;
  const char* title;       // the launch button's caption; the button is "Btn" + title, the panel title + "Game"
  const char* address;     // the template's address with the asset loader
  bool destroyedOnReport;  // the bridge destroys the instance after every report
  const GamePlug* plug;    // null while the game is not part of this build
};

template <typename T, void (*Load)(T&, const LevelHandOver&)>
void LoadLevelAs(engine::Component& gameManager, const LevelHandOver& handOver) {
  Load(static_cast<T&>(gameManager), handOver);
}
template <typename T>
engine::Component* FindInChildren(engine::GameObject& root) {
  return root.GetComponentInChildren<T>(true);
}

// A game's plug: `Game` is its main component (found in the instance, the root included),
// `handOver` takes the level, `build` makes its objects, `registerAssets` (may be null) its
// data readers.
template <typename Game, void (*handOver)(Game&, const LevelHandOver&)>
constexpr GamePlug MakePlug(void (*build)(engine::Scene&, engine::GameObject&, const MiniGameRow&),
                            void (*registerAssets)(engine::AssetLoader&) = nullptr) {
  return GamePlug{build, registerAssets, &FindInChildren<Game>, &LoadLevelAs<Game, handOver>};
}

}  // namespace Communication
