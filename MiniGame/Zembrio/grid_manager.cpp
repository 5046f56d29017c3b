/*
 * Loads the levels, deals a round from the current one, and passes taps and frame time to that
 * round and its answers back to the screen. Start fetches the picture set, then the list of level
 * addresses, then the current level and the whole list side by side; once the current level has
 * arrived, LoadLevelData deals it and builds the tiles. OnClickBlock and Update act on what the
 * round returns and decide no outcome themselves. Both wait for ready_, which is false from
 * ClearData until the new board stands. Delayed effects compare serial_ to learn whether their
 * board has been cleared.
 */
#include "MiniGame/Zembrio/grid_manager.h"

#include <algorithm>

#include "MiniGame/Zembrio/block_obj.h"
#include "MiniGame/Zembrio/draw_line.h"
#include "MiniGame/Zembrio/sound_manager.h"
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
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/core/singleton.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/ui_widgets.h"

namespace ZembrioGame {

namespace {

// The board's area on the canvas, below the top bar and the clock.
constexpr engine::Vector2 kBoardArea{524.0f, 740.0f};

}  // namespace

void GridManager::RequiredLinks(engine::LinkList& links) {
  links.Add("attempt", attempt);
  links.Add("Content", Content);
  links.Add("levelTxt", levelTxt);
  links.Add("messageTxt", messageTxt);
  links.Add("winRewardTxt", winRewardTxt);
  links.Add("timeBar", timeBar);
  links.Add("popupWin", popupWin);
  links.Add("popupLose", popupLose);
  links.Add("line", line);
  links.Add("soundManager", soundManager);
  links.Add("gamePanel", gamePanel);
}

void GridManager::Start() { LoadLevelPrefab(); }

void GridManager::OnDestroy() {
  // Pause and the picker stop the clock for the whole application: never leave it stopped.
  engine().time().SetTimeScale(1.0f);
}

void GridManager::LoadLevelPrefab() {
  listLevels.clear();
  auto& loader = engine().Get<engine::AssetLoader>();
  sprites_ = loader.LoadResource<PictureSet>(kPictureSetPath);
  // Without pictures no level is requested, and the guard in LoadLevelData turns away a later
  // retry or next level as well.
  if (!sprites_) {
    engine::LogError("ZembrioGame: the picture set '" + std::string(kPictureSetPath) + "' cannot be loaded");
    ShowMessage("The pictures could not be loaded.\nPlease go back home.");
    return;
  }
  ShowMessage("Loading...");
  // The level count comes first: a stored level past the last plays the list round again.
  locationsHandle_ = loader.LoadResourceLocations(audioClipPrefabLabel);
  locationsHandle_.Completed().Subscribe(*this, [this](const engine::AssetHandle<std::vector<std::string>>& done) {
    const auto locations = done.Result();
    levelCount_ = locations ? static_cast<int>(locations->size()) : 0;
    if (levelCount_ == 0) {
      engine::LogError("ZembrioGame: no level carries the label '" + audioClipPrefabLabel + "'");
      ShowMessage("The levels could not be loaded.\nPlease go back home.");
      return;
    }
    // The current level is asked for first, ahead of the full list, which holds its address too.
    // AddLevel drops whichever copy arrives second.
    GetCurrentData();
    FillData(*locations);
  });
}

// Loads the one level that currentLevel maps to and deals it on arrival. With 5 levels known,
// currentLevel 7 loads slot 2. The callback keeps its own slot and address for checks and
// messages, because currentLevel may change before the load ends; LoadLevelData then works out the
// slot afresh.
void GridManager::GetCurrentData() {
  const int32_t slot = LevelSlot(currentLevel, levelCount_);
  const std::string address = LevelAddress(slot);
  auto handle = engine().Get<engine::AssetLoader>().LoadAsync<LevelData>(address);
  levelHandles_.push_back(handle);
  handle.Completed().Subscribe(*this, [this, slot, address](const engine::AssetHandle<LevelData>& done) {
    const auto level = done.Result();
    if (!level) {
      engine::LogError("ZembrioGame: level " + std::to_string(slot) + " at '" + address +
                       "' cannot be played: " + done.OperationException());
      ShowMessage("This level could not be loaded.\nPlease go back home.");
      return;
    }
    // LoadLevelData looks a level up by id. If a file with another id got through, the slot could
    // stay missing from listLevels and the same file would be requested again after each load.
    if (level->id != slot) {
      engine::LogError("ZembrioGame: '" + address + "' holds level " + std::to_string(level->id) + ", not " +
                       std::to_string(slot));
      ShowMessage("This level could not be loaded.\nPlease go back home.");
      return;
    }
    AddLevel(*level);
    engine::LogInfo("ZembrioGame: level " + std::to_string(slot) + " loaded; " + std::to_string(listLevels.size()) +
                    " levels known");
    LoadLevelData();
  });
}

// Loads the listed levels in the background for the picker and for later rounds, which then start
// without a new request. A level that fails is logged and left out while play goes on. A fault in
// the numbering of the set is likewise logged and does not stop the game.
void GridManager::FillData(const std::vector<std::string>& locations) {
  for (const std::string& address : locations) {
    auto handle = engine().Get<engine::AssetLoader>().LoadAsync<LevelData>(address);
    levelHandles_.push_back(handle);
    handle.Completed().Subscribe(*this, [this, address](const engine::AssetHandle<LevelData>& done) {
      if (const auto level = done.Result())
        AddLevel(*level);
      else
        engine::LogError("ZembrioGame: '" + address + "' is left out of the picker: " + done.OperationException());
      if (static_cast<int>(listLevels.size()) == levelCount_) {
        std::string error;
        if (!CheckLevelSet(listLevels, error)) engine::LogError("ZembrioGame: the levels under the label: " + error);
      }
    });
  }
}

void GridManager::AddLevel(const LevelData& level) {
  // Either load may finish first: the picker lists each level once, in number order.
  const auto at = std::find_if(listLevels.begin(), listLevels.end(), [&](const LevelData& l) { return l.id == level.id; });
  if (at != listLevels.end()) return;
  // The insertion point keeps the list sorted by id whatever order the loads finish in: with 0, 1
  // and 4 present, level 2 goes in before 4.
  listLevels.insert(std::upper_bound(listLevels.begin(), listLevels.end(), level,
                                     [](const LevelData& a, const LevelData& b) { return a.id < b.id; }),
                    level);
}

// An empty text hides the message object, which is how LoadLevelData takes "Loading..." away.
void GridManager::ShowMessage(const std::string& text) {
  messageTxt->SetText(text);
  messageTxt->gameObject().SetActive(!text.empty());
}

// Deals currentLevel at once if it is in listLevels. If not, it requests the level and returns,
// and the completed load calls this method a second time.
void GridManager::LoadLevelData() {
  if (levelCount_ == 0 || !sprites_) return;
  const int32_t slot = LevelSlot(currentLevel, levelCount_);
  const auto level = std::find_if(listLevels.begin(), listLevels.end(), [&](const LevelData& l) { return l.id == slot; });
  if (level == listLevels.end()) {
    // Cleared before the request, so the previous board cannot be tapped or run its clock while
    // the level loads.
    ClearData();
    GetCurrentData();  // not loaded yet: set up when it comes
    return;
  }
  // This has to come before round_.Start, since ClearData replaces round_ with an empty one and
  // would wipe the new deal. It leaves listLevels alone, so the iterator found above stays valid.
  ClearData();
  ShowMessage("");
  auto& random = engine().random();
  round_.Start(*level, static_cast<int>(sprites_->sprites.size()),
               [&random](int lo, int hi) { return random.Range(lo, hi); });
  // Neither this nor the unproved deal below stops the level. ShowFaces leaves a tile blank when
  // its picture number lies past the end of the set.
  if (!round_.picturesEnough())
    engine::LogError("ZembrioGame: level " + std::to_string(slot) + " needs more pictures than the set holds");
  if (!round_.proved())
    engine::LogWarning("ZembrioGame: no deal of level " + std::to_string(slot) + " in " +
                       std::to_string(PairRound::kMaxDeals) + " was proved clearable; playing one unproved");
  levelTxt->SetText("Level: " + std::to_string(level->level));
  timeBar->SetMaxValue(round_.maxTime());
  BuildTiles();
  ShowTimer();
  ready_ = true;
}

// Takes the board down and leaves an empty round behind. Raising serial_ makes a Disappear started
// for the old board leave without a sparkle. Callers that need something from the old round, such
// as its pending report, must take it before coming here.
void GridManager::ClearData() {
  ready_ = false;
  ++serial_;
  StopAllRoutines();
  line->Hide();
  listObjBlock.clear();
  // The link line is a child of Content as well but is reused for the next board, so it is spared.
  // Sparkles still showing are children too and go with the tiles.
  for (engine::Transform* child : Content->transform().children())
    if (child != &line->transform()) scene().Destroy(child->gameObject());
  round_ = PairRound{};
}

// Makes one tile for each cell, blank ones included, so that a cell's board index is also its
// place in listObjBlock; TileAt depends on this.
void GridManager::BuildTiles() {
  engine::GameObject* content = Content.Get();
  const PairBoard& board = round_.board();
  const CellLayout layout = LayoutFor(board.mapType(), board.width(), board.height());
  // The smallest of three sizes wins, so the board fits both ways. If the layout asks for 100,
  // that is 50 on this canvas; 12 columns allow 524 / 12, about 43.7, and 10 rows allow 74, so the
  // tiles become 43.7 wide. CellPosition uses this value, so it must be set before the loop.
  cellSize_ = std::min({static_cast<float>(layout.cellSize) * kCanvasScale, kBoardArea.x / static_cast<float>(board.columns()),
                        kBoardArea.y / static_cast<float>(board.rows())});
  const std::string back = layout.largeTemplate ? "zembrio_tile_large" : "zembrio_tile";
  const engine::Vector2 centre{0.5f, 0.5f};
  for (int index = 0; index < board.cellCount(); ++index) {
    const Cell cell = board.CellAt(index);
    engine::GameObject& tile =
        widgets::Element(scene(), content->transform(), "Block" + std::to_string(index), centre, CellPosition(cell),
                         {cellSize_, cellSize_});
    auto& hit = widgets::AddImage(tile, "zembrio_hit");  // takes the taps, blank or not
    auto& button = tile.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&hit);
    auto& obj = tile.AddComponent<BlockObj>();
    obj.blockID = index;
    obj.x = cell.x;
    obj.y = cell.y;
    obj.grid = RefAs<GridManager>();
    obj.blockBtn = button.RefAs<engine::ui::Button>();
    engine::GameObject& backObject =
        widgets::Element(scene(), tile.transform(), "Back", centre, {0.0f, 0.0f}, {cellSize_ - 2.0f, cellSize_ - 2.0f});
    auto& backImage = widgets::AddImage(backObject, back);
    // The back and the picture lie over the hit image and would catch the tap meant for the
    // button, so neither is a raycast target.
    backImage.SetRaycastTarget(false);
    obj.blockImg = backImage.RefAs<engine::ui::Image>();
    // The picture covers 78% of the cell, leaving a rim of the back visible: 39 units in a cell of
    // 50.
    const float face = cellSize_ * 0.78f;
    engine::GameObject& picture = widgets::Element(scene(), tile.transform(), "Picture", centre, {0.0f, 0.0f}, {face, face});
    auto& pictureImage = widgets::AddImage(picture, "zembrio_hit");
    pictureImage.SetRaycastTarget(false);
    obj.contentImg = pictureImage.RefAs<engine::ui::Image>();
    button.onClick.Subscribe(&obj, &BlockObj::OnClickBlock);
    listObjBlock.push_back(obj.RefAs<BlockObj>());
  }
  ShowFaces();
  // The line was kept from the previous board and so comes before the tiles just added; it is
  // moved to the end to lie over them.
  line->transform().SetAsLastSibling();
}

// Repaints the existing tiles from the board's present state, which serves both a new board and a
// re-deal in the middle of a round. No tile is created or moved.
void GridManager::ShowFaces() {
  const PairBoard& board = round_.board();
  for (auto& ref : listObjBlock) {
    BlockObj* obj = ref.Get();
    if (!obj) continue;
    const int picture = board.Picture(obj->cell());
    if (picture == kBlank || picture >= static_cast<int>(sprites_->sprites.size()))
      obj->SetBlank();
    else
      obj->SetData(sprites_->sprites[static_cast<size_t>(picture)]);
  }
}

// Gives a position measured from the centre of the board, with y growing upwards. On 5 columns and
// 4 rows of size 50, cell (0, 0) lies at (-100, 75) and cell (4, 3) at (100, -75). Tiles, link
// points and sparkles share it, so they line up.
engine::Vector2 GridManager::CellPosition(Cell cell) const {
  const PairBoard& board = round_.board();
  // Row 0 at the top, as the layout places the cells row by row.
  return {(static_cast<float>(cell.x) - static_cast<float>(board.columns() - 1) / 2.0f) * cellSize_,
          (static_cast<float>(board.rows() - 1) / 2.0f - static_cast<float>(cell.y)) * cellSize_};
}

// Null for a cell off the board, for an index with no tile built, and for a tile already
// destroyed; callers have to test the result.
BlockObj* GridManager::TileAt(Cell cell) const {
  if (!round_.board().Inside(cell)) return nullptr;
  const auto index = static_cast<size_t>(round_.board().Index(cell));
  return index < listObjBlock.size() ? listObjBlock[index].Get() : nullptr;
}

void GridManager::OnClickBlock(Cell cell) {
  if (!ready_) return;
  // The round judges the tap before anything is heard or shown, so an ignored tap makes no sound,
  // while a pair that cannot be linked still clicks.
  const TapOutcome out = round_.Tap(cell);
  if (out.result == TapResult::Ignored) return;
  soundManager->PlaySound(SoundName::Click, kClickVolume);
  switch (out.result) {
    case TapResult::Selected:
      if (BlockObj* tile = TileAt(cell)) tile->SetSelected(true);
      break;
    case TapResult::Deselected:
    case TapResult::NoLink:
      // Both cells are tried without a check, because TileAt returns null for one that lies off
      // the board.
      for (Cell c : {out.first, out.second})
        if (BlockObj* tile = TileAt(c)) tile->SetSelected(false);
      break;
    // The pair stays on screen, marked and closed to taps, with the link drawn between its tiles.
    // Its removal comes from a later Tick through events.removed, where Update hides the line.
    case TapResult::Linked: {
      std::vector<engine::Vector2> points;
      for (Cell c : out.path) points.push_back(CellPosition(c));
      for (Cell c : {out.first, out.second})
        if (BlockObj* tile = TileAt(c)) {
          tile->SetSelected(true);
          tile->SetInteractable(false);
        }
      line->DrawLink(points);
      break;
    }
    case TapResult::Ignored:
      break;
  }
}

// Advances the round by the scaled frame time, so a time scale of 0 holds both the countdown and
// the round's own delays. The win is shown here but not reported; that waits for NextLevel.
void GridManager::Update() {
  if (!ready_) return;
  const TickEvents events = round_.Tick(engine().time().deltaTime());
  ShowTimer();
  if (events.removed) {
    line->Hide();
    HideAnim(events.removed->first, events.removed->second);
  }
  if (events.redealt) ShowFaces();
  if (events.showLose) ShowLose();
  if (events.showWin) ShowWin();
  if (events.reportLoss) Report(false);
}

void GridManager::ShowTimer() {
  engine::ui::Slider* bar = timeBar.Get();
  // The last frame can carry the clock below zero; a time of -0.02 is shown as 0.
  const float shown = std::max(round_.currentTime(), 0.0f);
  if (bar->value() != shown) bar->SetValueWithoutNotify(shown);
}

// Plays the removal on both tiles: 0.1 s growing to 1.2, then 0.2 - 0.1 = 0.1 s shrinking to
// nothing. Disappear waits the full 0.2 s, so the sparkle starts about when the tile vanishes.
void GridManager::HideAnim(Cell a, Cell b) {
  auto& tweens = engine().Get<engine::TweenManager>();
  soundManager->PlaySound(SoundName::Collect, kCollectVolume);
  for (Cell c : {a, b}) {
    BlockObj* tile = TileAt(c);
    if (!tile) continue;
    tile->SetSelected(false);
    engine::Transform& shape = tile->transform();
    // A pop, then gone; the cell stays, blank, so a tap on it reaches the rules and is ignored.
    // The tweens end later: a new deal or the quit may have removed the tile by then.
    tweens.DOScale(shape, kPopScale, kPopTime).OnComplete([&tweens, ref = tile->RefAs<BlockObj>()] {
      if (auto* t = ref.Get())
        tweens.DOScale(t->transform(), 0.0f, kShrinkTime - kPopTime).OnComplete([ref] {
          if (auto* done = ref.Get()) {
            done->SetBlank();
            // Back to full size once blank, since the tile object stays in use and its hit area
            // shrank along with it.
            done->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
          }
        });
    });
    StartRoutine(Disappear(CellPosition(c), serial_));
  }
}

// Position and serial are passed by value when the removal starts, so the wait does not depend on
// a board that may change. The sparkle then grows from 0.4 to 1.2 in 0.3 s and is destroyed.
engine::Routine GridManager::Disappear(engine::Vector2 at, int serial) {
  co_await engine::WaitForSeconds(kShrinkTime);
  if (serial != serial_) co_return;  // the board was cleared meanwhile
  engine::GameObject& spark =
      widgets::Element(scene(), Content->transform(), "Sparkle", {0.5f, 0.5f}, at, {cellSize_, cellSize_});
  widgets::AddImage(spark, "zembrio_spark").SetRaycastTarget(false);
  spark.transform().SetLocalScale({0.4f, 0.4f, 1.0f});
  engine().Get<engine::TweenManager>()
      .DOScale(spark.transform(), 1.2f, 0.3f)
      .OnComplete([this, ref = spark.ref()] {
        // Late as well: the board may have been cleared with the sparkle on it.
        if (auto* object = ref.Get()) scene().Destroy(*object);
      });
}

// Displays the reward from the user data, for instance "+20 gems" for 20; no gems are credited
// here.
void GridManager::ShowWin() {
  const int gems = Singleton<UserDataManager>::Instance().GetUserData().MinigameWinGems();
  std::string label(1, '+');
  label += std::to_string(gems);
  label += " gems";
  winRewardTxt->SetText(label);
  popupWin->SetActive(true);
}

void GridManager::ShowLose() {
  popupLose->SetActive(true);
}

void GridManager::Report(bool won) { attempt->ReportOutcome(won, Communication::AfterReport::PlaysOn); }

void GridManager::NextLevel() {
  popupWin->SetActive(false);
  // Taken before LoadLevelData, which throws the finished round away together with its report
  // state. The report itself goes out last, after the next deal is set up or requested.
  const bool first = round_.TakeReport();
  ++currentLevel;
  LoadLevelData();
  if (first) Report(true);
}

// Deals the same level again. The reset button leads here too, so a restart in mid-round is
// reported as a loss if TakeReport says a report is still due.
void GridManager::Retry() {
  popupLose->SetActive(false);
  const bool first = round_.TakeReport();
  LoadLevelData();
  if (first) Report(false);
}

void GridManager::PickLevel(int32_t level) {
  // Plays in place: nothing is reported, the stored level stays.
  currentLevel = level;
  LoadLevelData();
}

void GridManager::QuitGame() {
  // The clock comes first because quitting from the pause popup finds it at 0, and the report
  // below may already end the game.
  engine().time().SetTimeScale(1.0f);
  if (round_.TakeReport()) attempt->ReportOutcome(false, Communication::AfterReport::Leaves);
  // The bridge may have ended the instance on the report already.
  if (auto* panel = gamePanel.Get()) scene().Destroy(*panel);
}

}  // namespace ZembrioGame
