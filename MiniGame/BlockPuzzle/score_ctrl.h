#pragma once
// The game's score line: the score of this sitting and the best one kept in the preference store
// under "HighScore". The game itself never scores (nothing adds to it), so the score reads 0 and
// the high score keeps whatever was stored.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Text;
}

namespace BlockPuzzle {

class ScoreCtrl : public engine::Component {
 public:
  static constexpr const char* kHighScoreKey = "HighScore";

  // Set by whatever builds the line, always: checked once when it is built, then used as they are.
  engine::Ref<engine::ui::Text> scoreText;
  engine::Ref<engine::ui::Text> highScoreText;

  int32_t Score() const { return score; }
  bool IsHighScore() const { return isHighScore; }
  int32_t HighScore() const { return highScore; }

  void AddScore(int32_t amount);
  // Score 0, the high score read from the store (0 when absent), both shown.
  void ResetValue();

  void RequiredLinks(engine::LinkList& links) override;

 protected:
  void Awake() override { ResetValue(); }
  void Update() override { ChangeText(); }

  // Each frame: both lines shown, a new best taken and stored.
  virtual void ChangeText();
  virtual void ChangeHighScore();

 private:
  int32_t score = 0;
  int32_t highScore = 0;
  bool isHighScore = false;
};

}  // namespace BlockPuzzle
