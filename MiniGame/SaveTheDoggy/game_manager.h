#pragma once
// The game's controller: the stroke drawn with the finger and turned into a falling body, the
// attempt's countdown, the win and lose panels and their buttons, and each attempt's outcome
// stated to the host. The rules are the models' (doggy_rules.h); the physics decides who is hit.
// While the instance lives, multi-touch is off (one finger draws); it is restored when it goes.
#include <cstdint>
#include <vector>

#include "MiniGame/SaveTheDoggy/doggy_rules.h"
#include "MiniGame/host/game_attempt.h"
#include "MiniGame/host/mini_game_row.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics2d/physics2d.h"

namespace engine::render {
class LineRenderer;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace SaveTheDogSoundManager {
class SoundManager;
}

namespace SaveTheDoggy {

class LevelManager;
class LevelView;
class UIManager;

class GameManager : public engine::Component {
 public:
  static constexpr float kLineWidth = 0.3f;

  // Links its template sets, always: listed in RequiredLinks, checked once when the template is
  // built. The attempt and the panel read empty once the bridge ends the instance on a report.
  engine::Ref<Communication::GameAttempt> attempt;
  engine::Ref<engine::render::LineRenderer> lineRender;
  engine::Ref<LevelManager> levelManager;
  engine::Ref<UIManager> uIManager;
  engine::Ref<SaveTheDogSoundManager::SoundManager> soundManager;
  engine::Ref<LevelView> view;
  engine::Ref<engine::GameObject> gamePanel;  // what Back destroys: the instance
  engine::Ref<engine::ui::Button> btnNext, btnTryAgain, btnBack;
  engine::Ref<engine::ui::Text> levelText, messageText;

  void RequiredLinks(engine::LinkList& links) override;

  void HandOver(const Communication::LevelHandOver& handOver);
  void LoadLevel(int32_t index);

  void OnClickNextLevel();
  void OnClickTryAgain();
  void BackToMainGame();

  int32_t levelIndex() const { return levelIndex_; }
  const Stroke& stroke() const { return stroke_; }
  const Attempt& attemptState() const { return attempt_; }
  const InkGauge& ink() const { return ink_; }
  engine::physics2d::BodyId lineBody() const { return lineBody_; }
  bool isLoose() const { return attempt_.state() == AttemptState::Lost; }

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Draw();
  void EndDrawing();
  void AnnouceDogDead();
  void Win();
  void Refresh();
  void ResetLine();
  void ShowLine();
  void ShowLevelFailed(const std::string& why);
  StrokeQueries Queries() const;

  int32_t levelIndex_ = 0;
  Stroke stroke_{kLineWidth * 0.5f};
  InkGauge ink_;
  Attempt attempt_;
  engine::physics2d::BodyId lineBody_;
  std::vector<engine::physics2d::FixtureId> lineFixtures_;
  bool pressInView_ = false;
  bool multiTouchBefore_ = true;
};

}  // namespace SaveTheDoggy
