/*
 * Turns the owned amount red only while it is below the required one: 4/5 does, 5/5 does not.
 */
#include "home/cost_label.h"

#include "engine/ui/text_format.h"

std::string CostLabel(int64_t owned, int64_t required) {
  if (owned < required) return engine::ui::Format("<color=#FF0000>{0}</color>/<color=#FFFFFF>{1}</color>", owned, required);
  return engine::ui::Format("<color=#98FFFD>{0}/{1}</color>", owned, required);
}
