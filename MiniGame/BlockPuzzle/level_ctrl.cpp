/*
 * Loads the shape and level files, picks the level for the stored number and ends in one of two
 * calls on the manager: ChooseLevel with the level, or FailLevel after logging why. Load errors
 * and exceptions from ReadLevels are gathered in one string, and an empty one means success. The
 * title shows the stored number, not the index it maps to.
 */
#include "MiniGame/BlockPuzzle/level_ctrl.h"

#include <exception>
#include <string>

#include "MiniGame/BlockPuzzle/shape_manager.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/links.h"
#include "engine/log/log.h"
#include "engine/ui/text.h"

namespace BlockPuzzle {

void LevelCtrl::ChooseLevel(int32_t id) {
  titleText->SetText("Level " + std::to_string(id));
  StartRoutine(LoadAndStart(id));
}

engine::Routine LevelCtrl::LoadAndStart(int32_t id) {
  loading_ = true;
  auto& loader = engine().Get<engine::AssetLoader>();
  // Both loads are requested before either is awaited, so the second need not wait for the first.
  auto shapes = loader.LoadAsync<ShapeCatalogue>(kShapesAddress);
  auto levels = loader.LoadAsync<LevelFile>(kLevelsAddress);
  co_await engine::WaitFor(shapes);
  co_await engine::WaitFor(levels);
  loading_ = false;
  std::string why;
  if (!shapes.Result()) why = std::string(kShapesAddress) + " did not load: " + shapes.OperationException();
  if (why.empty() && !levels.Result()) why = std::string(kLevelsAddress) + " did not load: " + levels.OperationException();
  if (why.empty()) {
    try {
      const LevelFile& file = *levels.Result();
      std::vector<LevelDefinition> list = ReadLevels(file.text, file.path, *shapes.Result());
      levelIndex_ = LevelSlot(id, static_cast<int>(list.size()));
      // The index is in range because ReadLevels refuses an empty list; the level can be moved
      // out, as the list is dropped here.
      level_ = std::make_shared<const LevelDefinition>(std::move(list[static_cast<size_t>(levelIndex_)]));
    } catch (const std::exception& error) {
      why = error.what();
    }
  }
  if (!why.empty()) {
    engine::LogError("Block puzzle: level " + std::to_string(id) + " not started: " + why);
    shapeManager->FailLevel();
    co_return;
  }
  shapeManager->ChooseLevel(level_);
}

void LevelCtrl::RequiredLinks(engine::LinkList& links) {
  links.Add("shapeManager", shapeManager);
  links.Add("titleText", titleText);
}

}  // namespace BlockPuzzle
