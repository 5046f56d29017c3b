#include "MiniGame/host/comms_listener.h"

#include <string>

#include "engine/assets/asset_loader.h"
#include "engine/log/log.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/services/ads_manager.h"

namespace Communication {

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
    engine::LogError("CommsListener on '" + name() + "': no button on its object");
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
  engine::LogError("CommsListener on '" + name() + "': no APIInput linked");
}

void CommsListener::OutputResult(bool result) {
  if (result) Singleton<UserDataManager>::Instance().GetUserData().PassMinigame(type);
  Singleton<AdsManager>::Instance().ShowInterstitialAd();
}

void CommsListener::ShowStoredLevel() {
  engine::ui::Text* text = levelText.Get();
  if (!text) return;
  const int32_t* level = Singleton<UserDataManager>::Instance().GetUserData().minigameData.LevelOf(type);
  text->SetText("<color=#86B0FF>Current Level: " + std::to_string(level ? *level : 0));
}

engine::GameObject* CommsListener::InstantiateGame() {
  if (!miniGameManager.Valid()) {
    engine::LogError("CommsListener on '" + name() + "': " + GetGameManagerName() + " is not loaded");
    return nullptr;
  }
  return &engine::Instantiate(scene(), miniGameManager);
}

void CommsListener::ReportMissingGameManager() {
  engine::LogError("CommsListener on '" + name() + "': " + GetGameManagerName() +
                   " holds no game manager of the expected type");
}

}  // namespace Communication
