/*
 * Runs a level from the first touch to its outcome. Update feeds the pointer into a stroke until
 * doneDrawing is set; EndDrawing then gives the line's body its fixtures and starts the level and
 * the countdown, after which LateUpdate redraws the line wherever the physics has moved it. An
 * attempt ends when the countdown runs out in Update or when a dog's death arrives as an event,
 * and the Attempt model decides which of the two counts. First loads, next levels and retries all
 * pass through Refresh, which resets the models and the line's body before the level is loaded.
 */
#include "MiniGame/SaveTheDoggy/game_manager.h"

#include <string>

#include "MiniGame/SaveTheDoggy/level_manager.h"
#include "MiniGame/SaveTheDoggy/level_view.h"
#include "MiniGame/SaveTheDoggy/sound_manager.h"
#include "MiniGame/SaveTheDoggy/ui_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/core/singleton.h"
#include "foundation/data/user_data_manager.h"

namespace SaveTheDoggy {

using SaveTheDogSoundManager::SoundName;
using engine::physics2d::BodyType;
using engine::physics2d::PhysicsWorld2D;

namespace {

// What the stroke's queries count as a hit. An object with none of these tags, or a fixture with
// no object, lets them pass.
bool IsBlocker(const engine::GameObject* go) {
  return go && (go->CompareTag("Obstacle") || go->CompareTag("Dog") || go->CompareTag("Water") ||
                go->CompareTag("ToxicWater"));
}

}  // namespace

// The links are dereferenced here unchecked, so they must be set before this runs.
void GameManager::Awake() {
  auto& input = engine().Get<engine::Input>();
  // Read before the switch-off below, or OnDestroy would restore the changed value.
  multiTouchBefore_ = input.multiTouchEnabled();
  input.SetMultiTouchEnabled(false);

  // The line: a body that hangs, without gravity, until the stroke is done.
  engine::physics2d::BodyDef def;
  def.type = BodyType::Kinematic;
  def.gravityScale = 0.0f;
  // Ties the body to the line's object, whose transform LateUpdate reads to place the falling
  // line.
  def.object = lineRender->gameObject().ref();
  lineBody_ = engine().Get<PhysicsWorld2D>().CreateBody(def);
  lineRender->SetColor(engine::Color::Black());
  lineRender->SetWidth(kLineWidth);
  lineRender->SetPositionCount(0);

  levelManager->DogDead.Subscribe(this, &GameManager::AnnouceDogDead);
  levelManager->LevelFailed.Subscribe(*this, [this](const std::string& why) { ShowLevelFailed(why); });
  btnNext->onClick.Subscribe(this, &GameManager::OnClickNextLevel);
  btnTryAgain->onClick.Subscribe(this, &GameManager::OnClickTryAgain);
  btnBack->onClick.Subscribe(this, &GameManager::BackToMainGame);
}

void GameManager::OnDestroy() { engine().Get<engine::Input>().SetMultiTouchEnabled(multiTouchBefore_); }

void GameManager::RequiredLinks(engine::LinkList& links) {
  links.Add("attempt", attempt);
  links.Add("lineRender", lineRender);
  links.Add("levelManager", levelManager);
  links.Add("uIManager", uIManager);
  links.Add("soundManager", soundManager);
  links.Add("view", view);
  links.Add("gamePanel", gamePanel);
  links.Add("btnNext", btnNext);
  links.Add("btnTryAgain", btnTryAgain);
  links.Add("btnBack", btnBack);
  links.Add("levelText", levelText);
  links.Add("messageText", messageText);
}

void GameManager::HandOver(const Communication::LevelHandOver& handOver) {
  if (!handOver.firstCall) return;  // shown again: the level under way goes on
  LoadLevel(handOver.level);
}

void GameManager::LoadLevel(int32_t index) {
  levelIndex_ = index;
  Refresh();
}

// ---- drawing --------------------------------------------------------------------------------

StrokeQueries GameManager::Queries() const {
  // The returned queries refer to the world by reference and must not outlive it. The filter is
  // captured by value, since the local one is gone once this method returns.
  const PhysicsWorld2D& world = engine().Get<PhysicsWorld2D>();
  engine::physics2d::QueryFilter blockers;
  blockers.accept = [&world](engine::physics2d::FixtureId f) { return IsBlocker(world.GetObject(f)); };
  return {[&world, blockers](Vec2 a, Vec2 b) { return world.SegmentCast({a.x, a.y}, {b.x, b.y}, blockers).has_value(); },
          [&world, blockers](Vec2 p) { return world.PointQuery({p.x, p.y}, blockers).has_value(); }};
}

void GameManager::Update() {
  // Handled before the doneDrawing return below, because that flag is already set while the clock
  // runs.
  if (attempt_.state() == AttemptState::Countdown) {
    if (attempt_.Tick(engine().time().deltaTime()))
      Win();
    else
      uIManager->UpdateProgressbar(attempt_.fill(), attempt_.Text());
  }
  // Set from the end of a stroke until Refresh, so an attempt gets one finished stroke.
  if (levelManager->doneDrawing) return;
  // No stroke is taken before the level is there: it would start a level that is not loaded.
  if (!levelManager->currentLevel) return;
  Draw();
}

void GameManager::Draw() {
  auto& input = engine().Get<engine::Input>();
  const engine::Vector2 pointer = input.mousePosition();
  if (input.GetMouseButtonDown()) {
    // Decided once, at the press: a stroke begun in the view goes on when the pointer leaves it
    // and may end outside, while a press begun outside never draws.
    pressInView_ = view->Contains(pointer);
    if (pressInView_) {
      stroke_.Press();
      lineRender->SetPositionCount(0);
    }
  }
  if (!pressInView_) return;
  if (input.GetMouseButton()) {
    const engine::Vector2 p = view->ScreenToWorld(pointer);
    // Taken before Hold, so the sound below plays only in a frame that added a segment.
    const int segments = stroke_.segments();
    if (stroke_.Hold({p.x, p.y}, Queries())) {
      ink_.Drop();
      uIManager->AdjustSlider(ink_);
    }
    if (stroke_.segments() > segments) soundManager->PlaySound(SoundName::DRAWLINE, 0.5f);
    ShowLine();
  }
  if (input.GetMouseButtonUp()) {
    pressInView_ = false;
    EndDrawing();
  }
}

void GameManager::ShowLine() {
  const auto& points = stroke_.points();
  std::vector<engine::Vector3> positions;
  positions.reserve(points.size());
  // The same depth as in LateUpdate, so the line keeps its place in z when it starts to fall.
  for (Vec2 p : points) positions.push_back({p.x, p.y, -1.0f});
  lineRender->SetPositions(std::move(positions));
}

void GameManager::EndDrawing() {
  if (!stroke_.CanFinish()) return;  // a tap: the finger may draw again
  // When the attempt refuses the stroke, doneDrawing stays false and no fixtures are made, so
  // Update goes on taking input.
  if (!attempt_.StrokeDone(static_cast<bool>(levelManager->currentLevel))) return;
  levelManager->doneDrawing = true;
  auto& world = engine().Get<PhysicsWorld2D>();
  std::vector<engine::Vector2> outline;
  for (Vec2 p : stroke_.outline()) outline.push_back({p.x, p.y});
  engine::physics2d::FixtureDef def;
  def.material.density = 1.0f;
  // The stroke's world points are used as the body's own points, which holds because ResetLine has
  // put the body at the origin, unrotated. The ids are kept so that ResetLine can remove the band.
  lineFixtures_ = world.CreateBandFixtures(lineBody_, outline, def);
  world.SetType(lineBody_, BodyType::Dynamic);
  world.SetGravityScale(lineBody_, 1.0f);
  uIManager->ActiveTimer();
  levelManager->currentLevel->ActiveLevelStart();
  soundManager->ChangeBGMSound(SoundName::COUNTDOWN, 0.7f);
}

void GameManager::LateUpdate() {
  if (!levelManager->doneDrawing || stroke_.outline().empty()) return;
  // The falling line is drawn along the band's edge, from the last point back to the first.
  const auto& outline = stroke_.outline();
  const engine::Transform& t = lineRender->transform();
  std::vector<engine::Vector3> positions;
  // Half the outline is one edge of the band: with 8 points, points 0 to 3 are drawn.
  const size_t half = outline.size() / 2;
  positions.reserve(half);
  for (size_t i = 0; i < half; ++i) {
    engine::Vector3 w = t.TransformPoint({outline[i].x, outline[i].y, 0.0f});
    positions.push_back({w.x, w.y, -1.0f});
  }
  lineRender->SetPositions(std::move(positions));
}

// ---- the attempt ----------------------------------------------------------------------------

void GameManager::AnnouceDogDead() {
  if (!attempt_.DogLost()) return;  // already lost, or won: nothing more
  uIManager->ShowingLostUI();
  soundManager->PlaySound(SoundName::LOOSE, 0.5f);
  soundManager->StopBGM();
}

// Only shows the win; the host hears of it when the player presses Next.
void GameManager::Win() {
  uIManager->UpdateProgressbar(0.0f, attempt_.Text());
  uIManager->ShowingWinUI(Singleton<UserDataManager>::Instance().GetUserData().MinigameWinGems());
  soundManager->PlaySound(SoundName::WIN, 0.5f);
  soundManager->StopBGM();
}

void GameManager::OnClickNextLevel() {
  if (attempt_.state() != AttemptState::Won) return;
  ++levelIndex_;
  uIManager->DisappearUI();
  attempt->ReportOutcome(true, Communication::AfterReport::PlaysOn);
  if (!attempt) return;  // the bridge ended this instance on the report
  Refresh();
}

void GameManager::OnClickTryAgain() {
  if (attempt_.state() != AttemptState::Lost) return;
  uIManager->DisappearUI();
  attempt->ReportOutcome(false, Communication::AfterReport::PlaysOn);
  if (!attempt) return;  // the bridge ended this instance on the report
  Refresh();
}

void GameManager::BackToMainGame() {
  // Leaving is reported as not won whatever state the attempt is in.
  attempt->ReportOutcome(false, Communication::AfterReport::Leaves);
  // The bridge may have ended the instance on the report already.
  if (engine::GameObject* panel = gamePanel.Get()) scene().Destroy(*panel);
}

void GameManager::Refresh() {
  levelManager->doneDrawing = false;
  attempt_.Reset();
  ink_.Reset();
  stroke_.Clear();
  ResetLine();
  // Hidden before the load is asked for, not after, so that a failure reported by that load keeps
  // its message on screen.
  messageText->gameObject().SetActive(false);
  levelManager->LoadLevel(levelIndex_);
  uIManager->DisappearUI();
  uIManager->SetUpCountDownTime();
  soundManager->StopBGM();
  // The index counts from 0, so index 0 reads "Level 1". The number keeps rising when the list of
  // levels is played round again.
  levelText->SetText("Level " + std::to_string(levelIndex_ + 1));
}

void GameManager::ResetLine() {
  auto& world = engine().Get<PhysicsWorld2D>();
  // The body lives on across attempts and only its fixtures go; otherwise the last line would stay
  // solid during the next attempt. Before the first stroke the list is empty.
  for (auto f : lineFixtures_) world.DestroyFixture(f);
  lineFixtures_.clear();
  world.SetGravityScale(lineBody_, 0.0f);
  world.SetType(lineBody_, BodyType::Kinematic);
  world.Teleport(lineBody_, {}, 0.0f);
  lineRender->SetPositionCount(0);
}

// The reason is not shown to the player; LevelManager has logged it before raising the event.
void GameManager::ShowLevelFailed(const std::string&) {
  messageText->SetText("This level could not be loaded.");
  messageText->gameObject().SetActive(true);
}

}  // namespace SaveTheDoggy
