#pragma once
// The quotas above the board, one icon per colour with "collected/required" (never above the
// quota), and the moves left and the level number beside them. They show the model's numbers;
// the model counts.
#include <string>
#include <vector>

#include "MiniGame/TwoDots/dots_round.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace TwoDots {

// The atlas name of a colour's dot, for the board and the quota icons alike; the first one for
// a colour outside the table.
std::string DotSpriteKey(DotType type);

// Its picture and count are set by the bar that makes it; the bar's own widgets by the template.
// Both are listed in RequiredLinks and used as they are.
class DotItem : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::Text> text;
  DotType dotType = DotType::Red;

  void RequiredLinks(engine::LinkList& links) override;

  void InitDot(DotType dot, int requirementQuantity);
  void UpdateCollectedQuantity(const Quota& quota);
};

class RequirementBar : public engine::Component {
 public:
  engine::Ref<engine::GameObject> requirementHolder;  // the icons are laid out in it
  engine::Ref<engine::ui::Text> moves;                // "Moves"
  engine::Ref<engine::ui::Text> movesLeft;
  engine::Ref<engine::ui::Text> level;

  void RequiredLinks(engine::LinkList& links) override;

  // The level's quotas as fresh icons, its moves and its number.
  void SetRequirement(const LevelData& levelData);
  // The counts as the model has them now.
  void UpdateCollectedDots(const DotsRound& round);
  void UpdateMoveLeft(int moveLeft);
  void DeleteLevelRequirement();

  const std::vector<engine::Ref<DotItem>>& dotItems() const { return dotItems_; }

 private:
  std::vector<engine::Ref<DotItem>> dotItems_;
};

}  // namespace TwoDots
