#pragma once
// ThreeTiles' main component: builds the level's layers of tiles, turns clicks into selections of
// the board model and shows what each returns (the flight into the tray, the tray closing up, a
// triple vanishing), runs the aids (undo, shuffle, the extra slot through a rewarded
// advertisement) and the win and lose panels, and states each attempt's outcome to the host.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "MiniGame/ThreeTiles/tile_board.h"
#include "MiniGame/ThreeTiles/tile_level.h"
#include "MiniGame/host/game_attempt.h"
#include "MiniGame/host/mini_game_row.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace ThreeTiles {

class Tile;
class ThreeTilesSoundManager;
enum class SoundNameThreeTiles;

// The board's geometry on the 540 x 960 canvas, centre-anchored, y up.
inline constexpr float kTileCell = 62.0f;  // a tile and its gap
inline constexpr float kTileSize = 58.0f;
inline constexpr engine::Vector2 kBoardCentre{0.0f, 110.0f};
inline constexpr float kTrayY = -255.0f;

class LevelManager : public engine::Component {
 public:
  void RequiredLinks(engine::LinkList& links) override;

  // Links the template sets, always: listed in RequiredLinks, checked once when the template is
  // built, then used as they are.
  engine::Ref<Communication::GameAttempt> attempt;
  engine::Ref<ThreeTilesSoundManager> threeTilesSoundManager;
  engine::Ref<engine::GameObject> spawnPos;    // the layers are made under it
  engine::Ref<engine::GameObject> trayTiles;   // tiles in the tray, above every layer
  engine::Ref<engine::GameObject> QueueTile;   // the tray's backdrop
  std::vector<engine::Ref<engine::GameObject>> slotFrames;  // the tray's places; as many shown as it holds
  engine::Ref<engine::ui::Button> addOneMoreSlot;
  engine::Ref<engine::ui::Button> reverseMove;
  engine::Ref<engine::ui::Button> shuffleTiles;
  engine::Ref<engine::ui::Button> NextLevelButton;
  engine::Ref<engine::ui::Button> tryAgainButton;
  engine::Ref<engine::ui::Button> backButton;
  engine::Ref<engine::GameObject> winUI;
  engine::Ref<engine::GameObject> LooseUI;
  engine::Ref<engine::ui::Text> loosePaysText; // on the lose panel: what a win would have paid
  engine::Ref<engine::ui::Text> messageText;   // a level that cannot be played says so here
  engine::Ref<engine::GameObject> gamePanel;   // the instance root; back destroys it

  int32_t currentLevel = 0;  // 0-based; counts on past the last shipped level

  // The bridge's hand-over: a fresh instance starts at the stored level; a live one goes on.
  void HandOver(const Communication::LevelHandOver& handOver);

  // Builds the level `currentLevel` with a fresh deal (the next level and try again rebuild).
  void InitData();
  // A tile's click.
  void HandleSelectedTile(int tile);
  // The aids and the panels' buttons.
  void ReverseLastMove();
  void ShuffleTiles();
  void AddOneMoreSlot();
  void NextLevel();
  void TryAgain();
  void BackToMainGame();

  // The rules of the level being played; null when it could not be built.
  const TileBoard* board() const { return board_ ? &*board_ : nullptr; }
  bool isAnimating() const { return isAnimating_; }
  Tile* TileView(int tile) const;
  // The tray place's anchored position for a capacity (left to right, centred).
  static engine::Vector2 TrayPosition(int index, int capacity);
  // Where a tile sits on the board: layers centred on each other, so neighbours lie half a tile
  // apart.
  engine::Vector2 BoardPosition(int tile) const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void GrantSlot();
  void RefreshTiles();
  void SlideTray(float duration);
  void MoveTile(Tile& tile, engine::Vector2 to, float duration);
  void ClearLevel();
  void ShowLevelProblem(const std::string& why);
  void Play(SoundNameThreeTiles sound);

  std::shared_ptr<const LevelData> levelData_;
  std::optional<TileBoard> board_;
  std::vector<engine::Ref<Tile>> tiles_;
  std::vector<engine::Ref<engine::GameObject>> grids_;
  bool isAnimating_ = false;
  uint64_t levelSerial_ = 0;  // counts builds: a late callback of an older level does nothing
};

}  // namespace ThreeTiles
