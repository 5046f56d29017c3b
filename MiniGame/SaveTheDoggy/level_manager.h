#pragma once
// Loads the level being played: "DoggyLevel" + (n + 1) through the asset loader (a stored level
// past the last plays the list round again), built under the level holder. A level that does
// not load leaves the holder empty and says so; the player can still leave.
#include <string>

#include "MiniGame/SaveTheDoggy/level_objects.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"

namespace engine {
class Transform;
}

namespace SaveTheDoggy {

inline constexpr const char* kLevelLabel = "DoggyLevels";

class LevelManager : public engine::Component {
 public:
  engine::Ref<LevelController> currentLevel;  // empty until a level is built
  engine::Ref<engine::GameObject> levelHolder;  // set by the template: listed in RequiredLinks
  bool doneDrawing = false;
  engine::Event<> DogDead;
  // Raised when a level could not be loaded, with what went wrong.
  engine::Event<const std::string&> LevelFailed;
  std::string addressPrefix = "DoggyLevel";  // editor data

  void RequiredLinks(engine::LinkList& links) override;

  void LoadLevel(int levelIndex);
  void ExecuteDogDead() { DogDead.Invoke(); }
  // The shipped levels (the catalogue's DoggyLevels label).
  int LevelCount() const;

 private:
  uint64_t loadSerial_ = 0;
};

}  // namespace SaveTheDoggy
