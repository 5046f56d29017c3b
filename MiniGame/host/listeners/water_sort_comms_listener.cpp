/*
 * After the base listener has taken a result, a win shows the stored level, while a loss stops
 * there; LoadLevel just logs an error.
 */
#include "MiniGame/host/listeners/water_sort_comms_listener.h"

#include "engine/log/log.h"

namespace WaterSort {

void WaterSortCommsListener::OutputResult(bool result) {
  CommsListener::OutputResult(result);
  if (result) SetLevelText();
}

void WaterSortCommsListener::SetLevelText() { ShowStoredLevel(); }

void WaterSortCommsListener::LoadLevel(int32_t level) {
  engine::LogError("WaterSortCommsListener: the game is not part of this build; level " + std::to_string(level) + " not started");
}

}  // namespace WaterSort
