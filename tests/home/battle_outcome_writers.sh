#!/usr/bin/env bash
# A battle's outcome has one writer: the stage advance, the arena rank and the battle's credit are
# called from RecordBattleOutcome (home/battle_outcome.cpp) only, and no window (a class deriving
# from Popup) calls a writer of the record's rewards: they only show what was written.
#   battle_outcome_writers.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 2
status=0
game_sources() { grep -rnE "$1" home battle app MiniGame --include='*.cpp' --include='*.h' | grep -v 'OnItemChange'; }

# Each writer and the only files that may call it.
only_from() {
  local pattern="$1" allowed="$2" hits
  hits=$(game_sources "$pattern" | grep -vE "^($allowed):" || true)
  if [ -n "$hits" ]; then
    echo "called outside ${allowed//\\/}:"
    echo "$hits"
    status=1
  fi
}
only_from '\bPassStage\(|\bSetCurrentStage\(' 'home/battle_outcome\.cpp'
only_from '\bSetRankTower\(' 'home/battle_outcome\.cpp'
# A reward's credit: the battle's, and the one-time claims' (ClaimOnce), each in one save.
only_from '\bItemChange\(|\bCreditReward\(' 'home/battle_outcome\.cpp|home/reward_claim\.cpp'

# No window writes the record's stage, rank or rewards.
for header in $(grep -rlE 'public Popup\b' home battle app MiniGame --include='*.h'); do
  for file in "$header" "${header%.h}.cpp"; do
    [ -f "$file" ] || continue
    hits=$(grep -nE '\b(PassStage|SetCurrentStage|SetRankTower|ItemChange|CreditReward|CollectItem)\(' "$file" |
           grep -v 'OnItemChange' || true)
    if [ -n "$hits" ]; then
      echo "a window writes the record in $file:"
      echo "$hits"
      status=1
    fi
  done
done

# The writer exists and the two battle windows go through it.
for file in home/popup_pve.cpp home/pvp_manager.cpp; do
  grep -q 'RecordBattleOutcome(' "$file" || { echo "$file does not write its battle's outcome through RecordBattleOutcome"; status=1; }
done
[ $status -eq 0 ] && echo "one writer of each battle's outcome"
exit $status
