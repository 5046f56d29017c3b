#include "MiniGame/host/comms_listener.h"

#include "foundation/ui/toast.h"
#include "foundation/ui/ui_manager.h"

#include <string>

#include "engine/assets/asset_loader.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/services/ads_manager.h"

namespace Communication {

void CommsListener::Configure(const MiniGameRow& row) {
  row_ = row;
  type = row.type;
}

void CommsListener::OnEnable() {
  // Once only: a second subscription would pay every win twice.
  if (!setUp_) SetUp();
}

void CommsListener::SetUp() {
  setUp_ = true;
  if (inputComms) inputComms->loadLevel.Subscribe(this, &CommsListener::LoadLevel);
  if (outputComms) outputComms->endGame.Subscribe(this, &CommsListener::OutputResult);
  if (auto* own = GetComponent<engine::ui::Button>()) {
    button = own->RefAs<engine::ui::Button>();
    own->onClick.Subscribe(this, &CommsListener::LoadCoroutine);
  } else {
    engine::LogError(Who() + ": no button on its object");
  }
  SetLevelText();
}

void CommsListener::OnDestroy() {
  if (inputComms) inputComms->loadLevel.Unsubscribe(this, &CommsListener::LoadLevel);
  if (outputComms) outputComms->endGame.Unsubscribe(this, &CommsListener::OutputResult);
}

void CommsListener::OnDisable() {
  // Deactivation stops the load routine; the next click may start it again.
  loading_ = false;
}

void CommsListener::LoadCoroutine() {
  if (loading_) return;  // one load at a time
  StartRoutine(LoadManager());
}

engine::Routine CommsListener::LoadManager() {
  loading_ = true;
  const std::string key = GetGameManagerName();
  handle = engine().Get<engine::AssetLoader>().LoadAsync<engine::Template>(key);
  co_await engine::WaitFor(handle);
  loading_ = false;
  std::shared_ptr<engine::Template> loaded = handle.Result();
  if (!loaded || !loaded->Valid()) {
    engine::LogError("Cannot load Asset: " + key);
    // The player sees why nothing opens, not only the log.
    const std::string message = std::string(row_.title ? row_.title : "This game") + " cannot be opened in this build";
    Singleton<UIManager>::Instance().ShowPopup<Toast>([message](Toast& toast) { toast.ShowNoti(message); });
    co_return;  // the button keeps LoadCoroutine: the next click tries again
  }
  miniGameManager = *loaded;
  if (engine::ui::Button* own = button.Get()) {
    own->onClick.Unsubscribe(this, &CommsListener::LoadCoroutine);
    own->onClick.Subscribe(this, &CommsListener::TriggerInput);
  }
}

void CommsListener::Update() { FillProgressBar(); }

void CommsListener::FillProgressBar() {
  engine::ui::Image* bar = loadingBar.Get();
  engine::GameObject* shown = loadingObject.Get();
  if (!bar || !shown) return;
  if (handle.IsDone() && engine::mathf::Approximately(bar->fillAmount(), 1.0f)) {
    shown->SetActive(false);
    return;
  }
  if (handle.IsValid()) bar->SetFillAmount(handle.PercentComplete());
}

void CommsListener::TriggerInput() {
  if (APIInput* api = inputObject.Get()) {
    api->LoadLevel(static_cast<int32_t>(type));
    return;
  }
  engine::LogError(Who() + ": no APIInput linked");
}

void CommsListener::LoadLevel(int32_t level) {
  if (!row_.plug) {
    engine::LogError(Who() + ": the game is not part of this build; level " + std::to_string(level) + " not started");
    return;
  }
  engine::Component* game = gameManager.Get();
  const bool firstCall = game == nullptr || !attempt_;
  if (firstCall) {
    if (!miniGameManager.Valid()) {
      engine::LogError(Who() + ": " + GetGameManagerName() + " is not loaded");
      return;
    }
    engine::GameObject& root = engine::Instantiate(scene(), miniGameManager);
    game = row_.plug->findGameManager(root);
    GameAttempt* attempt = root.GetComponent<GameAttempt>();
    if (!game || !attempt) {
      engine::LogError(Who() + ": " + GetGameManagerName() +
                       (game ? " is not built on a game panel (no GameAttempt on its root)"
                             : " holds no game manager of the expected type"));
      scene().Destroy(root);
      return;
    }
    gameManager = game->ref();
    instance_ = root.ref();
    attempt_ = attempt->RefAs<GameAttempt>();
  }
  const LevelHandOver handOver{level, firstCall};
  attempt_->Open(handOver);
  row_.plug->loadLevel(*game, handOver);
  game->gameObject().SetActive(true);
}

void CommsListener::OutputResult(bool result) {
  GameAttempt* attempt = attempt_.Get();
  if (!attempt || !attempt->IsReporting()) {
    // Not the report of an attempt the bridge started: paying it would hand out the level and
    // the gems for nothing.
    engine::LogWarning(Who() + ": a result (" + (result ? "won" : "not won") +
                       ") with no attempt under way is dropped");
    return;
  }
  if (result) Singleton<UserDataManager>::Instance().GetUserData().PassMinigame(type);
  Singleton<AdsManager>::Instance().ShowInterstitialAd();
  if (result) SetLevelText();
  if (row_.destroyedOnReport)
    if (engine::GameObject* root = instance_.Get()) scene().Destroy(*root);
}

void CommsListener::SetLevelText() {
  engine::ui::Text* text = levelText.Get();
  if (!text) return;
  const int32_t* level = Singleton<UserDataManager>::Instance().GetUserData().minigameData.LevelOf(type);
  text->SetText("<color=#86B0FF>Current Level: " + std::to_string(level ? *level : 0));
}

std::string CommsListener::Who() const { return "CommsListener of " + MiniGameTypeName(type); }

}  // namespace Communication
