#pragma once
// The one writer of what a battle's end changes in the player record. A campaign win advances
// the stage, an arena win takes the beaten opponent's rank (never a worse one), and either pays
// the battle's rewards; the state that stops a second payment and the credit reach the store in
// one save. The result window only shows the outcome.
#include <cstdint>
#include <vector>

#include "foundation/data/game_item.h"

enum class BattleKind { Campaign, Arena };

struct BattleOutcome {
  BattleKind kind = BattleKind::Campaign;
  bool won = false;
  int32_t opponentRank = 0;       // the arena opponent's rank; unused for the campaign
  std::vector<GameItem> rewards;  // paid only on a win
};

// Writes the outcome of one battle; a loss writes nothing. Call it once per reported result.
void RecordBattleOutcome(const BattleOutcome& outcome);
