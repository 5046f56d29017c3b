#pragma once
// The launch button of one mini-game. Not loaded: a click loads the game's template (the bar
// follows the load). Loaded: a click asks APIInput to start the game at its stored level. The
// game's end-of-level report comes back through OutputResult.
//
// One concrete listener per game knows the template's key, how the level is handed to the game
// and what to tidy up after a result; each override of OutputResult runs this base body first.
#include <cstdint>
#include <memory>
#include <string>

#include "MiniGame/host/api_input.h"
#include "MiniGame/host/input_comms.h"
#include "MiniGame/host/output_comms.h"
#include "engine/assets/asset_handle.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/time/routine.h"
#include "foundation/data/mini_game_type.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Communication {

class CommsListener : public engine::Component {
 public:
  // Editor links.
  std::shared_ptr<InputComms> inputComms;
  std::shared_ptr<OutputComms> outputComms;
  engine::Ref<engine::ui::Text> levelText;
  engine::Ref<engine::GameObject> loadingObject;  // only ever hidden by the listener
  engine::Ref<engine::ui::Image> loadingBar;
  engine::Ref<APIInput> inputObject;
  MiniGameType type = MiniGameType::OTHER;

  // The end of a level attempt: a win advances the stored level (gems, save); an interstitial is
  // offered in every case.
  virtual void OutputResult(bool result);

  bool IsTemplateLoaded() const { return miniGameManager.Valid(); }
  bool IsLoading() const { return loading_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

  virtual void SetLevelText() = 0;
  virtual void LoadLevel(int32_t level) = 0;
  virtual std::string GetGameManagerName() = 0;

  // "<color=#86B0FF>Current Level: " and the game's stored level, from the live record.
  void ShowStoredLevel();
  // The game's main component in the live instance: the one held while it lives, else found in a
  // fresh instance of the template made at the top of the scene (on its root only, or among the
  // root and its children). Null, logged, when the template holds no such component.
  template <typename T>
  T* LiveOrFreshGameManager(engine::Ref<T>& gameManager, bool rootOnly = false) {
    if (T* alive = gameManager.Get()) return alive;
    engine::GameObject* root = InstantiateGame();
    if (!root) return nullptr;
    T* found = rootOnly ? root->GetComponent<T>() : root->GetComponentInChildren<T>(true);
    if (!found) ReportMissingGameManager();
    gameManager = found ? found->template RefAs<T>() : engine::Ref<T>();
    return found;
  }

  engine::Template miniGameManager;  // empty until the load succeeds; then held for the run

 private:
  void SetUp();
  void LoadCoroutine();
  engine::Routine LoadManager();
  void FillProgressBar();
  void TriggerInput();
  engine::GameObject* InstantiateGame();
  void ReportMissingGameManager();

  engine::AssetHandle<engine::Template> handle;
  engine::Ref<engine::ui::Button> button;
  bool setUp_ = false;
  bool loading_ = false;
};

}  // namespace Communication
