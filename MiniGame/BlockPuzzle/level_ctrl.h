#pragma once
// Starts the stored level: reads the shapes and the level list through the asset loader, checks
// them, maps the stored number to an authored level and hands it to the dealer. A bad or missing
// file ends the attempt with a message, and the stored level is left as it is.
#include <cstdint>
#include <memory>
#include <vector>

#include "MiniGame/BlockPuzzle/block_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine::ui {
class Text;
}

namespace BlockPuzzle {

class ShapeManager;

// The addresses of the game's two data files.
inline constexpr const char* kShapesAddress = "BlockPuzzle/Shapes";
inline constexpr const char* kLevelsAddress = "BlockPuzzle/Levels";

// A data file's text, as the asset loader hands it over; read once both files are in.
struct LevelFile {
  std::string text;
  std::string path;
};

class LevelCtrl : public engine::Component {
 public:
  // Set by the template, always: checked once when it is built, then used as they are. The
  // manager shares this object, so the loading routine, stopped with it, never outlives it.
  engine::Ref<ShapeManager> shapeManager;
  engine::Ref<engine::ui::Text> titleText;

  void ChooseLevel(int32_t id);

  void RequiredLinks(engine::LinkList& links) override;

  // The authored level being played; null before it is read.
  std::shared_ptr<const LevelDefinition> level() const { return level_; }
  int levelIndex() const { return levelIndex_; }
  bool loading() const { return loading_; }

 private:
  engine::Routine LoadAndStart(int32_t id);

  std::shared_ptr<const LevelDefinition> level_;
  int levelIndex_ = -1;
  bool loading_ = false;
};

}  // namespace BlockPuzzle
