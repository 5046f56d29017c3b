#pragma once
// The attempt of one game instance, owned by the host. It sits on the root of every game's panel
// (CreateGamePanel puts it there), so a game cannot be without one.
//
// The host opens an attempt when it hands a level over (Open, from the launch button's listener).
// The game states how the attempt ended, once, through ReportOutcome; the host reports it through
// the game's channel, where the listener pays it. When the game plays its next level in the same
// instance (next level, try again), the host opens the next attempt itself as it reports: the
// game has nothing to remember. A report with no attempt open is dropped with a warning.
#include <cstdint>
#include <memory>

#include "MiniGame/host/mini_game_row.h"
#include "MiniGame/host/output_comms.h"
#include "engine/core/component.h"

namespace Communication {

// What the game does once the attempt is reported.
enum class AfterReport {
  PlaysOn,  // it plays its next level here: the next attempt opens at once
  Leaves,   // it goes (back, quit, a result shown until the player leaves): nothing more to pay
};

class GameAttempt : public engine::Component {
 public:
  // Set by CreateGamePanel: the game's channel back to its launch button.
  std::shared_ptr<OutputComms> outputComms;

  // The host: a level handed over starts an attempt.
  void Open(const LevelHandOver& handOver);

  // The game: the attempt ended, won or not (lost, retried, left). Reported once; the attempt is
  // then closed, and opened again at once when the game plays on and its instance lives.
  void ReportOutcome(bool won, AfterReport then);

  // An attempt under way (a report now would be paid).
  bool IsOpen() const { return open_; }
  // True only while ReportOutcome hands its report to the channel: the listener pays no other.
  bool IsReporting() const { return reporting_; }
  // The hand-over that started this instance's attempts: the stored level, and whether the
  // instance was made by it.
  const LevelHandOver& handOver() const { return handOver_; }
  bool firstCall() const { return handOver_.firstCall; }

 private:
  LevelHandOver handOver_;
  bool open_ = false;
  bool reporting_ = false;
};

}  // namespace Communication
