#pragma once
// The launch button of one mini-game, configured by the game's row of the mini-game table.
// Not loaded: a click loads the game's template (the bar follows the load). Loaded: a click asks
// APIInput to start the game at its stored level, which comes back here as LoadLevel: the
// instance is made (the first time), its GameAttempt opened and the level handed over. The game's
// end-of-level report comes back through OutputResult: a report its GameAttempt makes is paid,
// any other is dropped with a warning.
#include <cstdint>
#include <memory>
#include <string>

#include "MiniGame/host/api_input.h"
#include "MiniGame/host/game_attempt.h"
#include "MiniGame/host/input_comms.h"
#include "MiniGame/host/mini_game_row.h"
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
  void RequiredLinks(engine::LinkList& links) override;
  // Set by the Games window's row builder; checked when the build ends.
  std::shared_ptr<InputComms> inputComms;
  std::shared_ptr<OutputComms> outputComms;
  engine::Ref<engine::ui::Text> levelText;
  engine::Ref<engine::GameObject> loadingObject;  // only ever hidden by the listener
  engine::Ref<engine::ui::Image> loadingBar;
  engine::Ref<APIInput> inputObject;
  MiniGameType type = MiniGameType::OTHER;

  // Before the first enable: which game this button launches.
  void Configure(const MiniGameRow& row);

  // The end of a level attempt: a win advances the stored level (gems, save) and refreshes the
  // text; an interstitial is offered in every case; a game destroyed on every report goes.
  void OutputResult(bool result);

  bool IsTemplateLoaded() const { return miniGameManager.Valid(); }
  bool IsLoading() const { return loading_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetUp();
  // "<color=#86B0FF>Current Level: " and the game's stored level, from the live record.
  void SetLevelText();
  // The input channel's handler: makes the instance on the first call, hands the level over.
  void LoadLevel(int32_t level);
  std::string GetGameManagerName() const { return row_.address ? row_.address : ""; }
  void LoadCoroutine();
  engine::Routine LoadManager();
  void FillProgressBar();
  void TriggerInput();
  std::string Who() const;

  MiniGameRow row_{MiniGameType::OTHER, "", nullptr, false, nullptr};
  engine::Template miniGameManager;  // empty until the load succeeds; then held for the run
  engine::Ref<engine::Component> gameManager;  // the game's main component in the live instance
  engine::Ref<engine::GameObject> instance_;   // the live instance's root
  engine::Ref<GameAttempt> attempt_;           // on that root
  engine::AssetHandle<engine::Template> handle;
  engine::Ref<engine::ui::Button> button;
  bool setUp_ = false;
  bool loading_ = false;
};

}  // namespace Communication
