/*
 * Runs a tile level on screen: the board model decides each move, and this code mirrors the result
 * in tile objects, tray places and panels. InitData clears the old level, deals a new one and
 * builds a view for each tile. A tap or an undo changes the model at once, then starts the
 * movement and a delayed call that completes the change on screen. Until that call, isAnimating_
 * holds back further taps and undos, and levelSerial_ lets a late callback see that its level is
 * gone. The end buttons report the outcome to the attempt.
 */
#include "MiniGame/ThreeTiles/level_manager.h"

#include <algorithm>
#include <string>

#include "MiniGame/ThreeTiles/sound_manager.h"
#include "MiniGame/ThreeTiles/tile.h"
#include "MiniGame/ThreeTiles/tile_solver.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/services/ads_manager.h"
#include "foundation/ui/ui_widgets.h"

namespace ThreeTiles {

namespace {

constexpr engine::Vector2 kCentre{0.5f, 0.5f};
constexpr float kPictureSize = 42.0f;
// Has to equal the type written in the catalogue entries, or InitData counts no levels.
constexpr const char* kLevelType = "ThreeTilesLevel";

engine::ui::RectTransform& RectOf(engine::GameObject& object) { return *object.GetComponent<engine::ui::RectTransform>(); }
engine::ui::RectTransform& RectOf(engine::Component& c) { return RectOf(c.gameObject()); }

std::string PictureSprite(int32_t id) {
  // An id without a name gives an empty string rather than the bare prefix.
  const std::string name = SpriteName(id);
  return name.empty() ? std::string() : "three_tiles_" + name;
}

// Built piece by piece: g++ 12 warns falsely on a sum of strings here.
std::string WinGems() {
  std::string text = "+";
  text += std::to_string(Singleton<UserDataManager>::Instance().GetUserData().MinigameWinGems());
  text += " gems";
  return text;
}

}  // namespace

// The buttons are wired once here and not in InitData, which runs again for each level.
void LevelManager::Awake() {
  addOneMoreSlot->onClick.Subscribe(this, &LevelManager::AddOneMoreSlot);
  reverseMove->onClick.Subscribe(this, &LevelManager::ReverseLastMove);
  shuffleTiles->onClick.Subscribe(this, &LevelManager::ShuffleTiles);
  NextLevelButton->onClick.Subscribe(this, &LevelManager::NextLevel);
  tryAgainButton->onClick.Subscribe(this, &LevelManager::TryAgain);
  backButton->onClick.Subscribe(this, &LevelManager::BackToMainGame);
}

// Only sets the number. InitData reads it, so the first hand-over must come before Start to have
// an effect on the first level.
void LevelManager::HandOver(const Communication::LevelHandOver& handOver) {
  // Shown again: the level under way goes on, counted by the game itself.
  if (handOver.firstCall) currentLevel = handOver.level;
}

void LevelManager::Start() { InitData(); }

void LevelManager::Play(SoundNameThreeTiles sound) { threeTilesSoundManager->PlaySound(sound, kSoundVolume); }

// Centres the row on x = 0: with 7 places, index 0 lies 3 cells to the left, index 3 in the middle
// and index 6 at 3 cells to the right. With 8 places the ends are at 3.5 cells.
engine::Vector2 LevelManager::TrayPosition(int index, int capacity) {
  return {(static_cast<float>(index) - static_cast<float>(capacity - 1) * 0.5f) * kTileCell, kTrayY};
}

// Each layer is centred by its own shape, so a layer 4 columns wide starts 1.5 cells left of the
// centre and one 3 wide starts 1 cell left, half a cell apart. Rows count downwards, so y falls as
// the row grows.
engine::Vector2 LevelManager::BoardPosition(int tile) const {
  const BoardTile& t = board_->tile(tile);
  const Shape& shape = levelData_->shapes[static_cast<size_t>(t.layer)];
  return {kBoardCentre.x + (static_cast<float>(t.location.column) - static_cast<float>(shape.columns - 1) * 0.5f) * kTileCell,
          kBoardCentre.y + (static_cast<float>(shape.rows - 1) * 0.5f - static_cast<float>(t.location.row)) * kTileCell};
}

// Null for an index outside the level and for a tile whose object is already gone.
Tile* LevelManager::TileView(int tile) const {
  if (tile < 0 || tile >= static_cast<int>(tiles_.size())) return nullptr;
  return tiles_[static_cast<size_t>(tile)].Get();
}

void LevelManager::ClearLevel() {
  // Destroying the tiles stops their tweens without their completions. They are made here, not
  // linked; one may already be on its way out with the game.
  for (auto& grid : grids_)
    if (auto* object = grid.Get()) scene().Destroy(*object);
  for (auto& tile : tiles_)
    if (auto* view = tile.Get()) scene().Destroy(view->gameObject());
  grids_.clear();
  tiles_.clear();
  board_.reset();
  // The callback that would clear this flag is turned away by the new serial below, so without
  // this line a level replaced in mid-flight would leave the next one deaf to taps.
  isAnimating_ = false;
  // Delayed calls and ad rewards keep the serial they started with; a different number here makes
  // them do nothing to the new level.
  ++levelSerial_;
}

// Reached before a board is made, so board_ is empty and tile taps, undo, shuffle and the extra
// slot all return at their first check. The back button still works.
void LevelManager::ShowLevelProblem(const std::string& why) {
  engine::LogError("ThreeTiles: level " + std::to_string(currentLevel) + " cannot be played: " + why);
  messageText->SetText("This level could not be loaded.\nPlease go back home.");
  messageText->gameObject().SetActive(true);
}

void LevelManager::InitData() {
  ClearLevel();
  // Must follow ClearLevel: with no board, SlideTray falls back to the basic capacity and touches
  // only the frames, not tiles that are gone.
  SlideTray(0.0f);  // seven places again
  winUI->SetActive(false);
  LooseUI->SetActive(false);
  messageText->gameObject().SetActive(false);
  // GrantSlot hides this button, so each new level has to show it again.
  addOneMoreSlot->gameObject().SetActive(true);
  loosePaysText->SetText("The tray is full. A cleared board pays " + WinGems() + ".");

  auto& loader = engine().Get<engine::AssetLoader>();
  // Only entries of the level type count, so other resources in the folder do not change which
  // level is chosen.
  int32_t count = 0;
  for (const engine::CatalogueEntry* entry : loader.catalogue().ResourcesIn("Levels"))
    count += entry->type == kLevelType ? 1 : 0;
  const std::string path = LevelPath(LevelSlot(currentLevel, count));
  levelData_ = loader.LoadResource<LevelData>(path);
  if (!levelData_) return ShowLevelProblem("'" + path + "' does not load");

  auto& random = engine().random();
  const Deal deal = DealClearable(*levelData_, [&random](int lo, int hi) { return random.RangeInclusive(lo, hi); });
  // An empty deal is the sign that the tiles cannot be dealt in threes; no board is built from it.
  if (deal.ids.empty()) {
    engine::LogError(kNotDealableInThrees);
    return ShowLevelProblem("'" + path + "' holds tiles that are not in threes");
  }
  // Only a warning: the level is still played with the last deal.
  if (deal.solution.result != SolveResult::Clearable)
    engine::LogWarning("ThreeTiles: no deal of '" + path + "' proved clearable in " + std::to_string(deal.deals) +
                       " deals; the last is kept");
  board_.emplace(*levelData_, deal.ids);

  auto& s = scene();
  // One parent for each layer, in layer order and before any tile, because grids_ is indexed by
  // layer here and again when an undo puts a tile back.
  for (size_t i = 0; i < levelData_->shapes.size(); ++i) {
    engine::GameObject& grid = widgets::Stretched(s, spawnPos->transform(), "Grid" + std::to_string(i + 1));
    grids_.push_back(grid.ref());
  }
  // Views are added in the board's own order, so tiles_[t] shows tile t. TileView and the index
  // sent by a click rely on this.
  for (int t = 0; t < board_->TileCount(); ++t) {
    const BoardTile& model = board_->tile(t);
    engine::GameObject& object = widgets::Element(
        s, grids_[static_cast<size_t>(model.layer)]->transform(),
        "Tile_" + std::to_string(model.location.row) + "_" + std::to_string(model.location.column), kCentre,
        BoardPosition(t), {kTileSize, kTileSize});
    auto& bg = widgets::AddImage(object, "three_tiles_tile");
    engine::GameObject& picture =
        widgets::Element(s, object.transform(), "Picture", kCentre, {0.0f, 2.0f}, {kPictureSize, kPictureSize});
    auto& image = widgets::AddImage(picture, PictureSprite(model.id));
    auto& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&bg);
    button.transition = engine::ui::Selectable::Transition::None;
    auto& tile = object.AddComponent<Tile>();
    tile.bg = bg.RefAs<engine::ui::Image>();
    tile.myImage = image.RefAs<engine::ui::Image>();
    tile.button = button.RefAs<engine::ui::Button>();
    tile.index = t;
    tile.OnClick.Subscribe(this, &LevelManager::HandleSelectedTile);
    tiles_.push_back(tile.RefAs<Tile>());
  }
  RefreshTiles();
}

void LevelManager::RefreshTiles() {
  for (int t = 0; t < board_->TileCount(); ++t) {
    Tile* view = TileView(t);
    const bool onBoard = board_->tile(t).state == TileState::Board;
    // The second flag marks a tile that is on the board but cannot be taken now. A tile that has
    // left the board never gets it.
    view->SetClickable(board_->Clickable(t), onBoard && !board_->Clickable(t));
  }
}

void LevelManager::MoveTile(Tile& tile, engine::Vector2 to, float duration) {
  auto& tweens = engine().Get<engine::TweenManager>();
  auto& rect = RectOf(tile);
  // A slide still running would go on writing the position and fight the new one, so it is stopped
  // even when the tile is placed at once.
  tweens.KillTweensOf(rect);
  if (duration <= 0.0f)
    rect.SetAnchoredPosition(to);
  else
    tweens.DOAnchorPos(rect, to, duration);
}

// Every tray tile to its place by its index: a place never depends on where another tile is
// while it still slides.
void LevelManager::SlideTray(float duration) {
  const int capacity = board_ ? board_->capacity() : TileBoard::kTrayCapacity;
  RectOf(*QueueTile).SetSizeDelta({static_cast<float>(capacity) * kTileCell + 14.0f, kTileCell + 14.0f});
  for (size_t i = 0; i < slotFrames.size(); ++i) {
    engine::GameObject& frame = *slotFrames[i];
    // Frames beyond the capacity are hidden, so a slot granted in one level disappears in the
    // next.
    frame.SetActive(static_cast<int>(i) < capacity);
    RectOf(frame).SetAnchoredPosition(TrayPosition(static_cast<int>(i), capacity));
  }
  // Without a board there are no tray tiles to move; the frames above are already set.
  if (!board_) return;
  const auto& tray = board_->tray();
  for (size_t i = 0; i < tray.size(); ++i) MoveTile(*TileView(tray[i]), TrayPosition(static_cast<int>(i), capacity), duration);
}

void LevelManager::HandleSelectedTile(int index) {
  if (!board_ || isAnimating_) return;
  // Read before Select, which changes the tray. The first tile into an empty tray flies for 0.35
  // s, later ones for 0.09 s.
  const bool emptyTray = board_->tray().empty();
  const Selection selection = board_->Select(index);
  // A refused tap leaves the model's answer at that: no sound, no movement.
  if (!selection.accepted) return;
  Play(SoundNameThreeTiles::SELECTEDTILE);

  Tile& tile = *TileView(index);
  tile.transform().SetParent(&trayTiles->transform(), false);
  // Under its new parent the tile is put back at its board place, so the flight starts from there.
  RectOf(tile).SetAnchoredPosition(BoardPosition(index));
  // The model has already moved the tile, so tiles it uncovered are shown as free before it lands.
  RefreshTiles();

  // The tray as it stands before a triple leaves it: the tiles right of the new one make room.
  std::vector<int> tray = board_->tray();
  // Select has already taken a matched triple out of the tray, so it is put back into this copy.
  // If the triple began at 0 and tile B is left, B slides to place 3 for now and returns to place
  // 0 when the triple vanishes.
  if (!selection.matched.empty())
    tray.insert(tray.begin() + selection.matchedFrom, selection.matched.begin(), selection.matched.end());
  const int capacity = board_->capacity();
  // The tapped tile is skipped, as it gets its own flight below.
  for (size_t i = 0; i < tray.size(); ++i)
    if (tray[i] != index) MoveTile(*TileView(tray[i]), TrayPosition(static_cast<int>(i), capacity), 0.09f);

  isAnimating_ = true;
  auto& tweens = engine().Get<engine::TweenManager>();
  tweens.KillTweensOf(tile.transform());
  tile.transform().SetLocalScale({1.5f, 1.5f, 1.5f});
  tweens.DOScale(tile.transform(), 1.0f, 0.4f);
  MoveTile(tile, TrayPosition(selection.trayIndex, capacity), emptyTray ? 0.35f : 0.09f);
  // The callback may run after this level or this component is gone. It therefore holds a
  // reference it can test and the serial of its level, and carries its own copy of the selection.
  const uint64_t serial = levelSerial_;
  tweens.DelayedCall(emptyTray ? 0.35f : 0.09f, [self = RefAs<LevelManager>(), serial, selection] {
    LevelManager* me = self.Get();
    if (!me || me->levelSerial_ != serial || !me->board_) return;
    me->isAnimating_ = false;
    if (!selection.matched.empty()) {
      me->Play(SoundNameThreeTiles::MATCHINGTILE);
      // Matched tiles are hidden, not removed, so the other tiles keep their indexes in tiles_.
      for (int t : selection.matched) me->TileView(t)->gameObject().SetActive(false);
      me->SlideTray(0.2f);
    }
    // The model knew the outcome at the tap; the panel waits until the last tile has landed.
    if (selection.outcome == Outcome::Won)
      me->winUI->SetActive(true);
    else if (selection.outcome == Outcome::Lost)
      me->LooseUI->SetActive(true);
  }, /*ignoreTimeScale=*/false);
}

void LevelManager::ReverseLastMove() {
  // Undo waits for a flight to land: a tile taken back mid-flight could be matched on landing.
  if (!board_ || isAnimating_) return;
  Play(SoundNameThreeTiles::BUTTONCLICK);
  const UndoMove undo = board_->Undo();
  // A refused undo has only made the click sound.
  if (!undo.accepted) return;
  Tile& tile = *TileView(undo.tile);
  RefreshTiles();
  // Must come after RefreshTiles, which goes by the model, where the tile is already on the board
  // and could be opened to taps in mid-flight.
  tile.SetClickable(false, false);  // until it is back
  // Closes the gap the tile left in the tray.
  SlideTray(0.2f);

  isAnimating_ = true;
  auto& tweens = engine().Get<engine::TweenManager>();
  tweens.KillTweensOf(tile.transform());
  tile.transform().SetLocalScale({1.5f, 1.5f, 1.5f});
  tweens.DOScale(tile.transform(), 1.0f, 0.5f);
  MoveTile(tile, BoardPosition(undo.tile), 0.3f);
  const uint64_t serial = levelSerial_;
  // The tile stays under the tray's parent while it flies. On landing it goes back under the grid
  // of its layer, and the second refresh lets it be tapped again if the board allows it.
  tweens.DelayedCall(0.3f, [self = RefAs<LevelManager>(), serial, index = undo.tile] {
    LevelManager* me = self.Get();
    if (!me || me->levelSerial_ != serial || !me->board_) return;
    me->isAnimating_ = false;
    Tile& back = *me->TileView(index);
    back.transform().SetParent(&me->grids_[static_cast<size_t>(me->board_->tile(index).layer)]->transform(), false);
    me->RefreshTiles();
  }, /*ignoreTimeScale=*/false);
}

void LevelManager::ShuffleTiles() {
  if (!board_) return;
  Play(SoundNameThreeTiles::BUTTONCLICK);
  auto& random = engine().random();
  // A refused shuffle keeps the pictures as they are.
  if (!board_->Shuffle([&random](int lo, int hi) { return random.RangeInclusive(lo, hi); })) return;
  // Tiles keep their places and views; only their pictures follow the new ids.
  for (int t : board_->boardTiles()) TileView(t)->SetTileSprite(PictureSprite(board_->tile(t).id));
}

void LevelManager::AddOneMoreSlot() {
  // No ad is offered when the extra slot is already there or the level is decided.
  if (!board_ || board_->capacity() == TileBoard::kExtraSlotCapacity || board_->outcome() != Outcome::Playing) return;
  const uint64_t serial = levelSerial_;
  Singleton<AdsManager>::Instance().ShowRewardedAd([self = RefAs<LevelManager>(), serial] {
    // The reward may come after the player left the game or its level: it then grants nothing.
    LevelManager* me = self.Get();
    if (!me || me->levelSerial_ != serial) {
      engine::LogWarning("ThreeTiles: an extra-slot reward came after its level had ended; it is dropped");
      return;
    }
    me->GrantSlot();
  });
}

void LevelManager::GrantSlot() {
  // Asked again here, because play can go on between the request and the reward. If the board
  // refuses the slot, the tray and the button stay unchanged.
  if (!board_ || !board_->AddSlot()) return;
  Play(SoundNameThreeTiles::BUTTONCLICK);
  addOneMoreSlot->gameObject().SetActive(false);
  // Runs after AddSlot, so the wider capacity moves each frame and tile to its new centred place.
  SlideTray(0.2f);
}

void LevelManager::NextLevel() {
  Play(SoundNameThreeTiles::BUTTONCLICK);
  // Raised before InitData, which picks the level by this number.
  ++currentLevel;
  InitData();
  // Reported once the next level stands: the host pays it and opens the next attempt.
  attempt->ReportOutcome(true, Communication::AfterReport::PlaysOn);
}

void LevelManager::TryAgain() {
  Play(SoundNameThreeTiles::BUTTONCLICK);
  // The number stays, but InitData deals again from the random source, so the retry need not have
  // the same tiles in the same places.
  InitData();
  attempt->ReportOutcome(false, Communication::AfterReport::PlaysOn);
}

void LevelManager::BackToMainGame() {
  Play(SoundNameThreeTiles::BUTTONCLICK);
  attempt->ReportOutcome(false, Communication::AfterReport::Leaves);
  // The report may have ended the instance already (a bridge that destroys it on every report).
  if (auto* panel = gamePanel.Get()) scene().Destroy(*panel);
}

// Awake and the handlers use the buttons and texts named here without a null check of their own,
// so a new link of that kind belongs in this list.
void LevelManager::RequiredLinks(engine::LinkList& links) {
  links.Add("attempt", attempt);
  links.Add("threeTilesSoundManager", threeTilesSoundManager);
  links.Add("spawnPos", spawnPos);
  links.Add("trayTiles", trayTiles);
  links.Add("QueueTile", QueueTile);
  links.Add("slotFrames", slotFrames);
  links.Add("addOneMoreSlot", addOneMoreSlot);
  links.Add("reverseMove", reverseMove);
  links.Add("shuffleTiles", shuffleTiles);
  links.Add("NextLevelButton", NextLevelButton);
  links.Add("tryAgainButton", tryAgainButton);
  links.Add("backButton", backButton);
  links.Add("winUI", winUI);
  links.Add("LooseUI", LooseUI);
  links.Add("loosePaysText", loosePaysText);
  links.Add("messageText", messageText);
  links.Add("gamePanel", gamePanel);
}

}  // namespace ThreeTiles
