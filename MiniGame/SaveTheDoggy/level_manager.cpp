/*
 * Swaps the level in play for another that is loaded asynchronously. LoadLevel destroys the old
 * level at once and leaves currentLevel empty; the completion callback builds the new root, adds
 * its LevelController and only then fills currentLevel. A dog's death reaches DogDead through the
 * controller's event and ExecuteDogDead.
 */
#include "MiniGame/SaveTheDoggy/level_manager.h"

#include <memory>

#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"

namespace SaveTheDoggy {

int LevelManager::LevelCount() const {
  return static_cast<int>(engine().Get<engine::AssetLoader>().catalogue().AssetsWithLabel(kLevelLabel).size());
}

void LevelManager::RequiredLinks(engine::LinkList& links) { links.Add("levelHolder", levelHolder); }

void LevelManager::LoadLevel(int levelIndex) {
  if (LevelController* level = currentLevel.Get()) scene().Destroy(level->gameObject());
  currentLevel.Reset();
  // File indices count from 0 and addresses from 1, so file index 0 gives "DoggyLevel1" with the
  // default prefix.
  const std::string address =
      addressPrefix + std::to_string(LevelFileIndex(levelIndex, LevelCount()) + 1);
  // Lets the callback recognise an outdated load: if calls 4 and 5 overlap, the callback holding 4
  // finds 5 in loadSerial_ and builds nothing.
  const uint64_t serial = ++loadSerial_;
  auto handle = engine().Get<engine::AssetLoader>().LoadAsync<engine::scene_description::SceneDesc>(address);
  handle.Completed().Subscribe(*this, [this, serial, address](const auto& done) {
    if (serial != loadSerial_) return;  // a later load was asked for meanwhile
    auto desc = done.Result();
    // A late load: the holder lives in the world root, which may be gone by now.
    if (!desc || !levelHolder) {
      const std::string why = "SaveTheDoggy: level '" + address + "' could not be loaded: " + done.OperationException();
      engine::LogError(why);
      LevelFailed.Invoke(why);
      return;
    }
    engine::GameObject& root = engine::scene_description::BuildScene(scene(), *desc, address, &levelHolder->transform(),
                                                                     *LevelFactories(desc));
    auto& controller = root.AddComponent<LevelController>();
    controller.DogDeadAction.Subscribe(this, &LevelManager::ExecuteDogDead);
    currentLevel = controller.RefAs<LevelController>();
  });
}

}  // namespace SaveTheDoggy
