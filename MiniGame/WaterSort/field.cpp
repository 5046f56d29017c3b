/*
 * Shows the board and turns taps into pours. Start loads the level list asynchronously, and
 * Rebuild then deals board_, makes one Bottle per entry of it and lays them out in rows. The first
 * tap selects a source; the second asks board_.Check and, if the move is allowed, changes board_
 * at once while two routines let the picture catch up. PourAnim moves the source and draws the
 * stream, and OnMoveComplete copies the rules' state back into the bottles and lets taps in again.
 * A growing pourSerial_, with pourOf_ per bottle, tells a routine whether a later pour has taken
 * over what it was going to reset.
 */
#include "MiniGame/WaterSort/field.h"

#include <algorithm>
#include <cmath>

#include "MiniGame/WaterSort/game_scene_manager.h"
#include "MiniGame/WaterSort/sound_manager.h"
#include "MiniGame/WaterSort/winnable_deal.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace WaterSort {

namespace {

// Distance between the centres of neighbouring bottles; seven in a row span 6 * 76 = 456 units
// from first to last.
constexpr float kColumnStep = 76.0f;
constexpr float kRowStep = 240.0f;
// Where the tilted source hangs: its mouth just over the target's.
constexpr float kMouthAbove = 150.0f;
constexpr float kTiltDegrees = 80.0f;
constexpr float kWaterScale = 0.8f;

// Null when the object has no RectTransform, so callers test the result before placing anything.
engine::ui::RectTransform* RectOf(engine::Component& c) {
  return c.gameObject().GetComponent<engine::ui::RectTransform>();
}

}  // namespace

// Null for an index outside the list and also for a bottle whose object is already gone, so every
// caller must test it.
Bottle* Field::BottleAt(int index) const {
  if (index < 0 || index >= BottleCount()) return nullptr;
  return listBottle[static_cast<size_t>(index)].Get();
}

void Field::Start() { LoadListLevelData(); }

void Field::LoadListLevelData() {
  auto& loader = engine().Get<engine::AssetLoader>();
  levelsHandle_ = loader.LoadAsync<LevelList>(levelsAddress);
  // Set before subscribing, so that whatever the callback shows is the last message written.
  ShowMessage("Loading...");
  levelsHandle_.Completed().Subscribe(*this, [this](const engine::AssetHandle<LevelList>& done) {
    levels_ = done.Result();
    // An empty list counts as a failure too: ForLevel takes a remainder by the list's size. With
    // levels_ reset, Rebuild returns at once and the picker stays empty.
    if (!levels_ || levels_->Count() == 0) {
      levels_.reset();
      engine::LogError("WaterSort: the level list '" + levelsAddress + "' cannot be played: " + done.OperationException());
      ShowMessage("The levels could not be loaded.\nPlease go back home.");
      return;
    }
    ShowMessage("");
    Rebuild();
  });
}

void Field::ShowMessage(const std::string& text) {
  messageTxt->SetText(text);
  messageTxt->gameObject().SetActive(!text.empty());
}

void Field::Rebuild() {
  if (!levels_) return;
  // A stopped PourAnim never reaches its own clean-up, so the sound and the stream it left on are
  // ended here by hand.
  StopAllRoutines();
  ++pourSerial_;
  soundManager->StopSound();
  line->gameObject().SetActive(false);
  sceneManager->HidePanels();
  HideEffect(false);

  levelTxt->SetText("Level: " + std::to_string(currentLevel));
  const LevelData& data = levels_->ForLevel(currentLevel);
  // Must come before LayOut, which divides the bottles by rows_. The old value is passed as the
  // fallback for amounts GridConstraint has no answer for.
  rows_ = WaterBoard::GridConstraint(data.bottleAmount, rows_);
  auto& random = engine().random();
  const DealReport deal =
      DealWinnable(board_, {data.colorAmount, data.bottleAmount, [&random](int lo, int hi) { return random.RangeInclusive(lo, hi); }});
  if (deal.deals > 1)
    engine::LogInfo("WaterSort: level " + std::to_string(currentLevel) + " dealt " + std::to_string(deal.deals) +
                    " times until it could be won");

  // Removes the old bottles, their pour records and the selection, but leaves board_ alone, so the
  // deal just made survives.
  ClearData();
  for (int i = 0; i < data.bottleAmount; ++i) {
    Bottle& bottle = CreateBottle(scene(), gameField->transform(), i);
    bottle.onTapped = [self = RefAs<Field>()](int index) {
      // A tap handled in the frame the game was quit finds the board gone.
      if (auto* field = self.Get()) field->OnClickBottle(index);
    };
    bottle.SetData(board_.bottles()[static_cast<size_t>(i)]);
    listBottle.push_back(bottle.RefAs<Bottle>());
  }
  // Zero matches no pour: pourSerial_ has been raised above it by now and each pour raises it
  // again before use.
  pourOf_.assign(listBottle.size(), 0);
  LayOut();
  // Comes last because it walks listBottle to make the new bottles tappable.
  Freeze(true);
}

// Centres each row on x = 0 and the rows together on y = 0. Nine bottles in two rows give perRow =
// (9 + 1) / 2 = 5: the first row runs from x = -152 to 152 at y = 120, and the remaining four from
// -114 to 114 at y = -120.
void Field::LayOut() {
  const int count = BottleCount();
  // Rounds up, so the last row takes the shortage instead of a bottle falling outside the grid.
  const int perRow = (count + rows_ - 1) / std::max(rows_, 1);
  for (int i = 0; i < count; ++i) {
    Bottle* bottle = BottleAt(i);
    if (!bottle) continue;
    const int row = i / perRow;
    const int inRow = std::min(perRow, count - row * perRow);
    const int column = i % perRow;
    // Kept on the bottle as well as applied, because PourAnim aims at the target's home and later
    // sends the source back to its own.
    bottle->home = {(static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f) * kColumnStep,
                    (static_cast<float>(rows_ - 1) / 2.0f - static_cast<float>(row)) * kRowStep};
    if (auto* rect = RectOf(*bottle)) rect->SetAnchoredPosition(bottle->home);
  }
}

void Field::ClearData() {
  StopAllRoutines();
  ++pourSerial_;
  line->gameObject().SetActive(false);
  HideEffect(false);
  bottleSelected1_ = -1;
  // The bottles are made here, not linked; one may already be on its way out with the game.
  for (auto& ref : listBottle)
    if (auto* bottle = ref.Get()) scene().Destroy(bottle->gameObject());
  listBottle.clear();
  pourOf_.clear();
}

void Field::PickLevel(int32_t level) {
  currentLevel = level;
  Rebuild();
}

// The second tap always ends the selection, whether or not the pour is allowed. Tapping the
// selected bottle again therefore just puts it down, since Check refuses equal indices.
void Field::OnClickBottle(int index) {
  Bottle* tapped = BottleAt(index);
  if (!tapped || frozen_) return;
  auto& tweens = engine().Get<engine::TweenManager>();
  if (bottleSelected1_ < 0) {
    bottleSelected1_ = index;
    tweens.DOScale(tapped->transform(), kSelectScale, kSelectTime);
    return;
  }
  const int start = bottleSelected1_;
  if (Bottle* source = BottleAt(start)) tweens.DOScale(source->transform(), 1.0f, kSelectTime);
  // Checked before anything changes; the result also carries the slots and colour the animation
  // needs.
  const PourCheck check = board_.Check(start, index);
  bottleSelected1_ = -1;
  if (check.canMove) MoveWaterItem(start, index, check);
}

// Expects a check with canMove set, made on the present board. The rules change first, and the
// slots' steps then replay that change.
void Field::MoveWaterItem(int start, int end, const PourCheck& check) {
  Freeze(false);
  // A copy, because Pour empties the source's top slots and Drain needs the index where the liquid
  // began.
  const BottleContent before = board_.bottles()[static_cast<size_t>(start)];
  board_.Pour(start, end);
  const int serial = ++pourSerial_;
  // Marks this pour as the source's latest, so an earlier routine still waiting will not send the
  // bottle home in the middle of it.
  pourOf_[static_cast<size_t>(start)] = serial;
  StartRoutine(PourAnim(start, end, check, serial));
  const int moves = check.Moves();
  if (moves > 0) {
    // Fills from the deepest blank slot upwards: with posEnd 1 and two moves, slots 1 down to 1 -
    // 2 + 1 = 0.
    if (Bottle* target = BottleAt(end)) target->Fill(check.posEnd, check.posEnd - moves + 1, check.colorSelect1);
    if (Bottle* source = BottleAt(start)) source->Drain(before.TopIndex(), check.indexColorSelect1);
  }
  StartRoutine(OnMoveComplete(start, end));
}

// Takes the check by value because the routine outlives the call that started it. Taps return
// after 0.6 s but the hold lasts 0.7 s, so a second pour can begin while this one still hangs; the
// serial tests after the wait exist for that overlap.
engine::Routine Field::PourAnim(int start, int end, PourCheck check, int serial) {
  Bottle* source = BottleAt(start);
  Bottle* target = BottleAt(end);
  if (!source || !target) co_return;
  auto& tweens = engine().Get<engine::TweenManager>();
  soundManager->PlaySound(SoundName::Pour_liquid, 1.2f);

  // Coming from the left the bottle tips clockwise, from the right the other way, mouth first.
  const float side = source->home.x <= target->home.x ? 1.0f : -1.0f;
  const float tilt = -side * kTiltDegrees;
  const float radians = tilt * 3.14159265f / 180.0f;
  const float mouth = kBottleSize.y / 2.0f;
  // Solves for the bottle's position that puts its tilted mouth kMouthAbove over the target.
  // Turning the upward offset by the angle gives (-mouth * sin, mouth * cos), which is subtracted
  // from the mouth's point. From the left the angle is -80 degrees, its sine is about -0.98, and
  // the bottle hangs to the target's left.
  const engine::Vector2 hover{target->home.x + mouth * std::sin(radians),
                              target->home.y + kMouthAbove - mouth * std::cos(radians)};
  source->KillMotion();
  source->transform().SetAsLastSibling();
  if (auto* rect = RectOf(*source)) source->Keep(tweens.DOAnchorPos(*rect, hover, kToTarget));
  source->Keep(tweens.DOLocalRotate(source->transform(), {0.0f, 0.0f, tilt}, kTilt));
  // The liquid shrinks as it runs out. It tips with its glass: with nothing to clip it, liquid
  // turned level would stick out of the glass.
  source->Keep(tweens.DOScale(source->water->transform(), kWaterScale, kTilt));
  // The stream spans from the mouth to the deepest blank slot. It is placed by its middle and
  // sized by the difference, held at zero or more.
  const float top = target->home.y + kMouthAbove;
  const float bottom = target->SlotPosition(std::max(check.posEnd, 0)).y;
  line->SetColor(ToEngineColor(check.colorSelect1));
  if (auto* rect = RectOf(*line)) {
    rect->SetAnchoredPosition({target->home.x, (top + bottom) / 2.0f});
    rect->SetSizeDelta({10.0f, std::max(top - bottom, 0.0f)});
  }
  line->transform().SetAsLastSibling();
  line->gameObject().SetActive(check.Moves() > 0);

  co_await engine::WaitForSeconds(kPourHold);
  // The sound and the stream are shared by all pours, so only the newest pour may switch them off.
  if (serial == pourSerial_) {
    soundManager->StopSound();
    line->gameObject().SetActive(false);
  }
  // Back to the place the layout gave it, unless a later pour already took the bottle again.
  source = BottleAt(start);
  if (source && pourOf_[static_cast<size_t>(start)] == serial) {
    source->KillMotion();
    if (auto* rect = RectOf(*source)) source->Keep(tweens.DOAnchorPos(*rect, source->home, kReturn));
    source->Keep(tweens.DOLocalRotate(source->transform(), {0.0f, 0.0f, 0.0f}, kReturn));
    source->Keep(tweens.DOLocalRotate(source->water->transform(), {0.0f, 0.0f, 0.0f}, kReturn));
    source->Keep(tweens.DOScale(source->water->transform(), 1.0f, kReturn));
  }
  co_await engine::WaitForSeconds(kResultWait);
  // Runs 0.7 + 1.0 = 1.7 s after the pour began and reads the board as it is then, including any
  // later pour.
  CheckWinLose(true);
}

// No other pour can start during this wait, because taps are frozen until its last line.
engine::Routine Field::OnMoveComplete(int start, int end) {
  co_await engine::WaitForSeconds(kMoveComplete);
  // The slots have finished their steps; the rules' state is what stays on screen.
  for (int i : {start, end})
    if (Bottle* bottle = BottleAt(i)) bottle->SetData(board_.bottles()[static_cast<size_t>(i)]);
  // Tested after SetData has handed the bottle the rules' state. Freeze passes over full bottles,
  // so the completed one stays untappable when the others are released.
  if (Bottle* target = BottleAt(end); target && target->isFull) {
    target->SetTappable(false);
    PlayEffect(target->SlotPosition(0));
  }
  bottleSelected1_ = -1;
  Freeze(true);
}

void Field::CheckWinLose(bool isEndAnim) {
  if (!isEndAnim) return;
  // A completing pour that also leaves no move has won.
  if (board_.isWin())
    sceneManager->ShowWin();
  else if (board_.isLose())
    sceneManager->ShowLose();
}

void Field::Freeze(bool isFreeze) {
  frozen_ = !isFreeze;
  for (auto& ref : listBottle)
    if (auto* bottle = ref.Get(); bottle && !bottle->isFull) bottle->SetTappable(isFreeze);
}

void Field::PlayEffect(engine::Vector2 at) {
  engine::ui::Image& sparkle = *sparkle1;
  if (auto* rect = RectOf(sparkle)) rect->SetAnchoredPosition({at.x, at.y + 40.0f});
  sparkle.transform().SetAsLastSibling();
  sparkle.gameObject().SetActive(true);
  // Starts small so the tween has something to grow from; OutBack overshoots full size briefly
  // before settling.
  sparkle.transform().SetLocalScale({0.3f, 0.3f, 1.0f});
  engine().Get<engine::TweenManager>().DOScale(sparkle.transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
}

// The flag goes straight to SetActive: false hides the sparkle, true would show it.
void Field::HideEffect(bool isHide) {
  sparkle1->gameObject().SetActive(isHide);
}

void Field::ReportAndPlayOn(bool won) { attempt->ReportOutcome(won, Communication::AfterReport::PlaysOn); }

// The report goes out before the destroy, while this component and its links still exist.
void Field::backToMainGame() {
  attempt->ReportOutcome(false, Communication::AfterReport::Leaves);
  // The report may have ended the instance already (a bridge that destroys it on every report).
  if (auto* panel = panelGame.Get()) scene().Destroy(*panel);
}

// The code above uses nearly all of these links without a null test, so a new link used that way
// has to be listed here too.
void Field::RequiredLinks(engine::LinkList& links) {
  links.Add("gameField", gameField);
  links.Add("levelTxt", levelTxt);
  links.Add("messageTxt", messageTxt);
  links.Add("line", line);
  links.Add("sparkle1", sparkle1);
  links.Add("sceneManager", sceneManager);
  links.Add("soundManager", soundManager);
  links.Add("panelGame", panelGame);
  links.Add("attempt", attempt);
}

}  // namespace WaterSort
