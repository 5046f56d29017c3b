/*
 * Keeps the screen in step with a DotsRound: pointer events go into the model, and what the model
 * reports back is turned into objects, tweens, sounds and popups. Start loads the level list, and
 * LoadLevel builds a new round and its board once the list is in. During play OnDotDown,
 * OnDotEnter and OnDotUp drive the round, while dots_ maps the model's dot ids to their
 * components. StartGame clears the old board before it deals again, since LoadLevel only adds
 * objects.
 */
#include "MiniGame/TwoDots/grid_manager.h"

#include <algorithm>
#include <cmath>

#include "MiniGame/TwoDots/dot.h"
#include "MiniGame/TwoDots/requirement_bar.h"
#include "MiniGame/TwoDots/sound_manager.h"
#include "MiniGame/TwoDots/ui_manager.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_widgets.h"

namespace TwoDots {

namespace {

// New dots drop in over this long, whatever the fall takes.
constexpr float kRefillDuration = 0.5f;
constexpr float kDotAspect = 1.3f;  // dots are taller than wide
constexpr float kLineWidthOfDot = 0.16f;
constexpr float kFaceOfCell = 0.74f;  // the dot's picture inside its cell
constexpr float kRadToDeg = 57.29578f;

engine::ui::RectTransform& RectOf(engine::GameObject& object) {
  return *object.GetComponent<engine::ui::RectTransform>();
}

}  // namespace

// The old multi-touch setting is read before it is switched off, because OnDestroy puts that value
// back.
void GridManager::Start() {
  auto& input = engine().Get<engine::Input>();
  previousMultiTouch_ = input.multiTouchEnabled();
  input.SetMultiTouchEnabled(false);
  LoadListLevelData();
}

void GridManager::OnDestroy() {
  // The switch is the whole game's: it goes back as it was once this game is gone.
  if (auto* input = engine().Find<engine::Input>()) input->SetMultiTouchEnabled(previousMultiTouch_);
}

void GridManager::LoadListLevelData() {
  levelsHandle_ = engine().Get<engine::AssetLoader>().LoadAsync<LevelList>(levelsAddress);
  // Shown before the subscription, so that whenever the callback runs, its own text is the one
  // that stays.
  ShowMessage("Loading...");
  levelsHandle_.Completed().Subscribe(*this, [this](const engine::AssetHandle<LevelList>& done) {
    levelList_ = done.Result();
    if (!levelList_ || levelList_->Count() == 0) {
      // An empty list is dropped as well as a failed one: LoadLevel tests only the pointer, so a
      // later StartGame then deals nothing.
      levelList_.reset();
      engine::LogError("TwoDots: the level list '" + levelsAddress + "' cannot be played: " + done.OperationException());
      ShowMessage("The levels could not be loaded.\nPlease go back home.");
      return;
    }
    ShowMessage("");
    LoadLevel(levelIndex);
  });
}

void GridManager::ShowMessage(const std::string& text) {
  messageText->SetText(text);
  messageText->gameObject().SetActive(!text.empty());
}

// Methods such as ShowMessage and CreateGrid use these links without testing them, so a new link
// used that way belongs in this list too.
void GridManager::RequiredLinks(engine::LinkList& links) {
  links.Add("attempt", attempt);
  links.Add("grid", grid);
  links.Add("blockedLayer", blockedLayer);
  links.Add("dotLayer", dotLayer);
  links.Add("lineLayer", lineLayer);
  links.Add("requirementBar", requirementBar);
  links.Add("uiManager", uiManager);
  links.Add("twoDotSoundManager", twoDotSoundManager);
  links.Add("gamePanel", gamePanel);
  links.Add("messageText", messageText);
}

void GridManager::HandOver(const Communication::LevelHandOver& handOver) {
  if (handOver.firstCall) {
    levelIndex = handOver.level;  // the board starts when the level list is in
    return;
  }
  StartGame();
}

// The objects go first, while dots_ and blockedCells_ still refer to the old board; LoadLevel then
// replaces the round. Without a level list the board simply stays empty.
void GridManager::StartGame() {
  ClearBlockedCells();
  ClearAllDotMatrix();
  uiManager->ClosePopUp();
  ClearChain();
  LoadLevel(levelIndex);
}

void GridManager::LoadLevel(int32_t index) {
  if (!levelList_) return;
  auto& random = engine().random();
  // The round keeps this lambda, which holds the engine's random source by reference, so the
  // source must outlive the round.
  round_.emplace(levelList_->ForLevel(index), [&random](int count) { return random.Range(0, count); });
  CreateGrid();
  requirementBar->SetRequirement(round_->level());
  ClearChain();
}

// x0_ and y0_ are the centre of the top left cell, and y grows upwards, so a higher row number
// lowers the position. One pitch is a cell plus tileSpacing.
engine::Vector2 GridManager::CellPosition(Cell cell) const {
  return {x0_ + (w_ + tileSpacing) * static_cast<float>(cell.column), y0_ - (h_ + tileSpacing) * static_cast<float>(cell.row)};
}

engine::Vector2 GridManager::SpawnPosition(Cell cell) const {
  // As many cell pitches above the top row as the grid has rows.
  return {CellPosition(cell).x, y0_ + (h_ + tileSpacing) * static_cast<float>(round_->grid().rows())};
}

// Works out the cell size before it creates anything, because CellPosition, SpawnPosition and the
// new objects all read w_, h_, x0_ and y0_. The round must already be in place.
void GridManager::CreateGrid() {
  const LevelData& level = round_->level();
  const float s = tileSpacing;
  // With a width fraction of 0.8, a canvas of 540, 6 columns and a spacing of 1, a cell is 432 / 6
  // - 1 = 71 wide and 92.3 high.
  w_ = level.maxGridWidth * canvasWidth / static_cast<float>(level.columns) - s;
  h_ = kDotAspect * w_;
  // Scaled to fit the board area, so a tall grid stays on the screen.
  if ((h_ + s) * static_cast<float>(level.rows) - s > maxBoardHeight) {
    // Solves the height formula for the cell: 8 rows of 92.3 would need 745.4, so h_ becomes 601 /
    // 8 - 1 = 74.125, which fills exactly 600. The width follows from the aspect, so the dots keep
    // their shape.
    h_ = (maxBoardHeight + s) / static_cast<float>(level.rows) - s;
    w_ = h_ / kDotAspect;
  }
  // There is one gap fewer than there are columns or rows, hence the spacing taken off at the end.
  const float width = (w_ + s) * static_cast<float>(level.columns) - s;
  const float height = (h_ + s) * static_cast<float>(level.rows) - s;
  grid->SetSizeDelta({width, height});
  x0_ = w_ / 2.0f - width / 2.0f;
  y0_ = height / 2.0f - h_ / 2.0f;

  const DotsGrid& cells = round_->grid();
  for (int row = 0; row < cells.rows(); ++row)
    for (int column = 0; column < cells.columns(); ++column) {
      if (cells.IsBlockedCell(row, column)) {
        CreateBlockedCell({row, column});
        continue;
      }
      const DotId dot = cells.GetDotAt(row, column);
      if (dot != kNoDot) SpawnDot({dot, {row, column}, *cells.TypeAt(row, column)});
    }
}

void GridManager::CreateBlockedCell(Cell cell) {
  engine::GameObject& blocked =
      widgets::Element(scene(), blockedLayer->transform(), "BlockedCell", {0.5f, 0.5f}, CellPosition(cell), {w_, h_});
  // Not a raycast target, so the picture does not take the pointer.
  widgets::AddImage(blocked, "two_dots/blocked").SetRaycastTarget(false);
  blockedCells_.push_back(blocked.ref());
}

// Serves both the first deal and the refills: the object is made above the board and then sent to
// its cell. The model already has the dot in that cell, so only the picture is on its way.
void GridManager::SpawnDot(const DotSpawn& spawn) {
  engine::GameObject& object = widgets::Element(scene(), dotLayer->transform(), "Dot" + std::to_string(spawn.dot),
                                                {0.5f, 0.5f}, SpawnPosition(spawn.cell), {w_, h_});
  widgets::AddImage(object, "two_dots/cell");  // the whole cell takes the finger
  engine::GameObject& face = widgets::Element(scene(), object.transform(), "Face", {0.5f, 0.5f}, {0.0f, 0.0f},
                                              {w_ * kFaceOfCell, h_ * kFaceOfCell});
  // The face leaves the pointer to its parent, so the gap around the picture belongs to the dot
  // too.
  widgets::AddImage(face, DotSpriteKey(spawn.type)).SetRaycastTarget(false);
  auto& dot = object.AddComponent<Dot>();
  dot.gridManager = RefAs<GridManager>();
  dot.dotId = spawn.dot;
  dot.dotType = spawn.type;
  dot.cell = spawn.cell;
  dot.MoveTo(CellPosition(spawn.cell), kRefillDuration);
  // OnDotUp and ShowChain find the dot through this entry; without it the dot would neither fall,
  // be removed nor carry a line.
  dots_[spawn.dot] = dot.RefAs<Dot>();
}

void GridManager::ClearBlockedCells() {
  // A reference may already read empty when its object is gone, so each one is tested before the
  // destroy.
  for (const auto& blocked : blockedCells_)
    if (engine::GameObject* live = blocked.Get()) scene().Destroy(*live);
  blockedCells_.clear();
}

void GridManager::ClearAllDotMatrix() {
  for (const auto& [id, dot] : dots_)
    if (Dot* live = dot.Get()) scene().Destroy(live->gameObject());
  dots_.clear();
}

// Null both for an unknown id and for a dot whose object is gone, so callers must test the result.
Dot* GridManager::DotOf(DotId dot) const {
  const auto it = dots_.find(dot);
  return it == dots_.end() ? nullptr : it->second.Get();
}

void GridManager::OnDotDown(Dot& dot, int pointerId) {
  // The model refuses a press while a chain is being drawn, so pointerId_ keeps the pointer that
  // began it.
  if (!round_ || !round_->Press(dot.dotId)) return;
  pointerId_ = pointerId;
  ShowChain();
}

void GridManager::OnDotEnter(Dot& dot) {
  if (!round_) return;
  // Read before Enter, which may change the chain's length.
  const size_t before = round_->chain().size();
  const ChainStep step = round_->Enter(dot.dotId);
  if (step == ChainStep::None) return;
  // A link fixed or undone: the select sound.
  if (step == ChainStep::Backtracked || before > 0) twoDotSoundManager->PlaySound(SoundNameTwoDot::SELECTDOT, kSoundVolume);
  ShowChain();
}

// Release has already changed the whole model when the screen begins to follow. Removed dots go
// first, then the falls, the new dots and last the reshuffle, which may move a dot that has just
// fallen or spawned.
void GridManager::OnDotUp() {
  if (!round_ || !round_->isTouching()) return;
  const ChainEnd end = round_->Release();
  // Also true for a loop that removed nothing: the lists are empty then, but the move count still
  // has to be updated.
  if (end.moveUsed) {
    for (DotId removed : end.removed) {
      if (Dot* dot = DotOf(removed)) scene().Destroy(dot->gameObject());
      dots_.erase(removed);
    }
    for (const DotMove& fall : end.refill.falls)
      if (Dot* dot = DotOf(fall.dot)) {
        dot->cell = fall.to;
        dot->MoveTo(CellPosition(fall.to), fallDuration);
      }
    for (const DotSpawn& spawn : end.refill.spawns) SpawnDot(spawn);
    requirementBar->UpdateCollectedDots(*round_);
    requirementBar->UpdateMoveLeft(round_->moveLeft());
    twoDotSoundManager->PlaySound(SoundNameTwoDot::MATCHING, kSoundVolume);
  }
  for (const DotMove& move : end.reshuffled)
    if (Dot* dot = DotOf(move.dot)) {
      // A dot in both lists ends with the reshuffle's cell, the one the model holds.
      dot->cell = move.to;
      dot->MoveTo(CellPosition(move.to), fallDuration);
    }
  ClearChain();
  if (end.outcome == Outcome::Lost) {
    twoDotSoundManager->PlaySound(SoundNameTwoDot::LOSE, kSoundVolume);
    uiManager->ShowPopUpLose();
  } else if (end.outcome == Outcome::Won) {
    twoDotSoundManager->PlaySound(SoundNameTwoDot::WIN, kSoundVolume);
    uiManager->ShowPopUpWin();
  }
}

void GridManager::OnWinClick() {
  // StartGame puts a round still in play in place of the won one, so a second click on the same
  // win stops here.
  if (!round_ || round_->outcome() != Outcome::Won) return;
  attempt->ReportOutcome(true, Communication::AfterReport::PlaysOn);
  if (!attempt) return;  // the bridge ended this instance on the report
  // Raised before StartGame, which deals whatever level levelIndex names.
  ++levelIndex;
  StartGame();
}

void GridManager::OnLoseClick() {
  // Tested before the restart, which replaces the lost round; a repeated click then finds no loss
  // to report.
  if (!round_ || round_->outcome() != Outcome::Lost) return;
  // The level again with full moves, then the loss goes to the host.
  StartGame();
  attempt->ReportOutcome(false, Communication::AfterReport::PlaysOn);
}

void GridManager::BackToMainGame() {
  attempt->ReportOutcome(false, Communication::AfterReport::Leaves);
  // The bridge may have ended the instance on the report already.
  if (engine::GameObject* panel = gamePanel.Get()) scene().Destroy(*panel);
}

void GridManager::Update() {
  // Esc leaves as Back does; not while a win is shown, which only its button reports.
  if (engine().Get<engine::Input>().GetKeyDown(engine::Key::Escape) && !(round_ && round_->outcome() == Outcome::Won)) {
    BackToMainGame();
    return;
  }
  // Only while a chain is drawn: its free end follows the finger, its links their dots.
  if (round_ && round_->isTouching()) ShowChain();
}

int GridManager::lineCount() const {
  int count = 0;
  // Hidden lines stay in the list for reuse, so its size would count too many.
  for (const auto& line : lineRenderers_)
    if (line && line->gameObject().activeSelf()) ++count;
  return count;
}

// Only hides the lines on the screen; the model's chain is cleared by its own Release.
void GridManager::ClearChain() {
  for (const auto& line : lineRenderers_)
    if (auto* live = line.Get()) live->gameObject().SetActive(false);
}

// Rebuilds the lines from the model at each call, so it can be called at any time; with no chain
// being drawn there are no points and every line is hidden.
void GridManager::ShowChain() {
  std::vector<engine::Vector2> points;
  DotType type = DotType::Red;
  if (round_ && round_->isTouching()) {
    const auto& chain = round_->chain().selectedDots();
    // The dots' present positions are used, not their cells, so a line stays on a dot that is
    // still moving.
    for (DotId id : chain)
      if (Dot* dot = DotOf(id)) points.push_back(RectOf(dot->gameObject()).anchoredPosition());
    if (!chain.empty()) type = *round_->grid().TypeOf(chain.front());
    // The free end, at the finger.
    const auto& input = engine().Get<engine::Input>();
    // The pointer may no longer be listed; the mouse position then stands in for it.
    const engine::Pointer* pointer = input.GetPointer(pointerId_);
    engine::Vector2 local;
    if (!points.empty() && grid->ScreenPointToLocal(pointer ? pointer->position : input.mousePosition(), local))
      points.push_back(local);
  }
  // Three chained dots and the finger make 4 points and so 3 lines; one dot and the finger make 1.
  const size_t segments = points.size() < 2 ? 0 : points.size() - 1;
  const DotTint tint = DotTypeColor(type);
  // A cell 71 wide gives a line of 11.36; one 20 wide would give 3.2, so the floor of 4 applies.
  const float thickness = std::max(4.0f, w_ * kLineWidthOfDot);
  for (size_t i = 0; i < segments; ++i) {
    // A line is made only when its place is new or its object is gone, and it goes back into the
    // same place, so index i remains the i-th segment.
    if (i >= lineRenderers_.size() || !lineRenderers_[i]) {
      engine::GameObject& line = widgets::Element(scene(), lineLayer->transform(), "Line", {0.5f, 0.5f}, {0, 0}, {1, 1});
      auto& image = widgets::AddImage(line, "two_dots/line");
      image.SetRaycastTarget(false);
      if (i >= lineRenderers_.size())
        lineRenderers_.push_back(image.RefAs<engine::ui::Image>());
      else
        lineRenderers_[i] = image.RefAs<engine::ui::Image>();
    }
    engine::ui::Image& image = *lineRenderers_[i];
    const engine::Vector2 a = points[i], b = points[i + 1];
    const float dx = b.x - a.x, dy = b.y - a.y;
    auto& rect = RectOf(image.gameObject());
    rect.SetAnchoredPosition({(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f});
    // The extra thickness carries the line half its width past both points, so links overlap at a
    // corner: 72 between centres at 11.36 thick gives 83.36.
    rect.SetSizeDelta({std::sqrt(dx * dx + dy * dy) + thickness, thickness});
    // The unrotated line lies along x; a link straight down has dx 0 and a negative dy, which
    // gives -90 degrees.
    image.transform().SetLocalEulerAngles({0.0f, 0.0f, std::atan2(dy, dx) * kRadToDeg});
    image.SetColor(engine::Color{tint.r, tint.g, tint.b, 1.0f});
    image.gameObject().SetActive(true);
  }
  // After a backtrack the chain needs fewer lines than before, and the ones left over would
  // otherwise stay visible.
  for (size_t i = segments; i < lineRenderers_.size(); ++i)
    if (auto* live = lineRenderers_[i].Get()) live->gameObject().SetActive(false);
}

}  // namespace TwoDots
