/*
 * Builds the root object of a mini-game's panel and finds its parts again. CreateGamePanel adds
 * the canvas, a GameAttempt and a BackKey, then joins the attempt to the game's output channel;
 * AttemptOf and BackKeyOf count on those parts and throw std::logic_error for an object without
 * them.
 */
#include "MiniGame/host/game_panel.h"

#include <stdexcept>

#include "MiniGame/host/back_key.h"
#include "MiniGame/host/comms_channels.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace Communication {

namespace {
constexpr int kAboveTheHome = 200;
}

// A null title gives plain "Game"; a title "Pin" would give "PinGame".
std::string GamePanelName(const MiniGameRow& row) { return std::string(row.title ? row.title : "") + "Game"; }

engine::GameObject& CreateGamePanel(engine::Scene& scene, engine::Transform* parent, const MiniGameRow& row) {
  engine::GameObject& root = scene.CreateObject(GamePanelName(row), parent);
  root.AddComponent<engine::ui::RectTransform>();
  root.AddComponent<engine::ui::Canvas>().SetSortingOrder(kAboveTheHome);
  root.AddComponent<engine::ui::CanvasScaler>().SetScaleWithScreenSize({540.0f, 960.0f}, 0.5f);
  auto& attempt = root.AddComponent<GameAttempt>();
  root.AddComponent<BackKey>();
  // Without channels the panel is still returned and playable, but its attempt keeps a null
  // outputComms, so ReportOutcome logs an error and the result is lost.
  if (auto channels = CommsChannels::Load(scene.engine().Get<engine::AssetLoader>()))
    attempt.outputComms = channels->Output(row.type);
  else
    engine::LogError("CreateGamePanel: no game channels; " + GamePanelName(row) + " cannot report");
  return root;
}

GameAttempt& AttemptOf(engine::GameObject& panel) {
  auto* attempt = panel.GetComponent<GameAttempt>();
  if (!attempt) throw std::logic_error("AttemptOf: '" + panel.name() + "' is not a game panel");
  return *attempt;
}

BackKey& BackKeyOf(engine::GameObject& panel) {
  auto* back = panel.GetComponent<BackKey>();
  if (!back) throw std::logic_error("BackKeyOf: '" + panel.name() + "' is not a game panel");
  return *back;
}

}  // namespace Communication
