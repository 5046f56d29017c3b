/*
 * Loads the stored best on Awake, then refreshes both texts on every Update, raising and storing
 * the best when the score passes it. AddScore changes only the number; the next Update shows it.
 */
#include "MiniGame/BlockPuzzle/score_ctrl.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/links.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/text.h"

namespace BlockPuzzle {

void ScoreCtrl::AddScore(int32_t amount) {
  // Added in 64 bits, so the sum cannot overflow before it is narrowed.
  score = engine::mathf::ClampCast<int32_t>(static_cast<int64_t>(score) + amount);
}

void ScoreCtrl::ResetValue() {
  score = 0;
  highScore = engine().prefs().GetInt(kHighScoreKey, 0);
  scoreText->SetText("Score: " + std::to_string(score));
  highScoreText->SetText("High Score: " + std::to_string(highScore));
  engine::LogInfo("Block puzzle high score: " + std::to_string(highScore));
}

void ScoreCtrl::ChangeText() {
  scoreText->SetText("Score: " + std::to_string(score));
  // Runs before the second text is set, so a new best shows in the same frame.
  ChangeHighScore();
  highScoreText->SetText("High Score: " + std::to_string(highScore));
}

void ScoreCtrl::ChangeHighScore() {
  if (score > highScore) {
    highScore = score;
    isHighScore = true;
  }
  // Written only when it differs: the same value every frame would change nothing.
  auto& prefs = engine().prefs();
  // HasKey matters when the best is 0: an absent key also reads as 0 and would never be written.
  if (!prefs.HasKey(kHighScoreKey) || prefs.GetInt(kHighScoreKey, 0) != highScore) prefs.SetInt(kHighScoreKey, highScore);
}

void ScoreCtrl::RequiredLinks(engine::LinkList& links) {
  links.Add("scoreText", scoreText);
  links.Add("highScoreText", highScoreText);
}

}  // namespace BlockPuzzle
