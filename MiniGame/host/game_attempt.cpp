#include "MiniGame/host/game_attempt.h"

#include <string>

#include "MiniGame/mini_game_table.h"
#include "engine/log/log.h"

namespace Communication {

void GameAttempt::Open(const LevelHandOver& handOver) {
  handOver_ = handOver;
  open_ = true;
}

void GameAttempt::ReportOutcome(bool won, AfterReport then) {
  const std::string game = outputComms ? MiniGameTypeName(outputComms->type) : std::string("a game");
  if (!open_) {
    // A second report of one attempt (a second tap on a result), or one before any hand-over:
    // paying it would hand out the level and the gems again.
    engine::LogWarning("GameAttempt of " + game + ": a result (" + (won ? "won" : "not won") +
                       ") with no attempt under way is dropped");
    return;
  }
  open_ = false;
  const engine::Ref<GameAttempt> self = RefAs<GameAttempt>();
  if (outputComms) {
    reporting_ = true;
    outputComms->SendEndGameEvent(won);
    reporting_ = false;  // a destroyed instance's memory stays until the end of the frame
  } else {
    engine::LogError("GameAttempt of " + game + ": no channel to report on; the result is lost");
  }
  // The report may have ended the instance (a game the bridge destroys on every report).
  if (then == AfterReport::PlaysOn && self) {
    handOver_.firstCall = false;
    open_ = true;
  }
}

}  // namespace Communication
