#pragma once
// References to the opponent's shared data, kept on the unit; nothing reads them.
#include <memory>

#include "engine/core/component.h"

struct AttackConfig;
struct DifficultyConfig;
class BulletHolder;

class DataBehavior : public engine::Component {
 public:
  std::shared_ptr<AttackConfig> attackConfig;
  std::shared_ptr<BulletHolder> bulletHolder;
  std::shared_ptr<DifficultyConfig> difficultyConfig;
};
