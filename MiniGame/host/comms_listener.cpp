/*
 * Runs a launch button through two states. The first clicks go to LoadCoroutine, which loads the
 * game's template; once it is held, the same button calls TriggerInput, and the request travels
 * through APIInput and the input channel back to LoadLevel. LoadLevel makes or reuses the
 * instance, and OutputResult later takes its report from the output channel. The refs to the
 * instance, its game manager and its GameAttempt are shared by these last two steps.
 */
#include "MiniGame/host/comms_listener.h"

#include "foundation/ui/toast.h"
#include "foundation/ui/ui_manager.h"

#include <string>

#include "engine/assets/asset_loader.h"
#include "engine/core/links.h"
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
  // Both subscriptions outlast OnDisable and end in OnDestroy, so hiding the button does not drop
  // them.
  inputComms->loadLevel.Subscribe(this, &CommsListener::LoadLevel);
  outputComms->endGame.Subscribe(this, &CommsListener::OutputResult);
  if (auto* own = GetComponent<engine::ui::Button>()) {
    button = own->RefAs<engine::ui::Button>();
    own->onClick.Subscribe(this, &CommsListener::LoadCoroutine);
  } else {
    engine::LogError(Who() + ": no button on its object");
  }
  SetLevelText();
}

void CommsListener::OnDestroy() {
  inputComms->loadLevel.Unsubscribe(this, &CommsListener::LoadLevel);
  outputComms->endGame.Unsubscribe(this, &CommsListener::OutputResult);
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
  // Kept in a member, not a local, so that FillProgressBar can read the progress while this
  // routine waits.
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
    // The click handler is swapped, not added to, so a later click no longer loads. The click that
    // loaded the template does not start the game; the next one does.
    own->onClick.Unsubscribe(this, &CommsListener::LoadCoroutine);
    own->onClick.Subscribe(this, &CommsListener::TriggerInput);
  }
}

void CommsListener::Update() { FillProgressBar(); }

void CommsListener::FillProgressBar() {
  // Hiding waits for the bar as well as the load. With the load done and the bar at 0.8, this pass
  // only copies the handle's progress; once the bar reads 1, a later pass hides the object.
  if (handle.IsDone() && engine::mathf::Approximately(loadingBar->fillAmount(), 1.0f)) {
    loadingObject->SetActive(false);
    return;
  }
  if (handle.IsValid()) loadingBar->SetFillAmount(handle.PercentComplete());
}

void CommsListener::TriggerInput() {
  inputObject->LoadLevel(static_cast<int32_t>(type));
}

void CommsListener::LoadLevel(int32_t level) {
  if (!row_.plug) {
    engine::LogError(Who() + ": the game is not part of this build; level " + std::to_string(level) + " not started");
    return;
  }
  engine::Component* game = gameManager.Get();
  // A ref that no longer resolves counts as no instance: after a game is destroyed on its report,
  // the next hand-over makes a new one and passes firstCall as true.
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
    // The refs are stored only after both checks pass, so a rejected instance leaves the next call
    // a first call again.
    gameManager = game->ref();
    instance_ = root.ref();
    attempt_ = attempt->RefAs<GameAttempt>();
  }
  const LevelHandOver handOver{level, firstCall};
  // The attempt is opened before the game gets the level, so a report made during the hand-over
  // already finds it open. Activation comes last: a panel that was hidden shows with its new level
  // in place.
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
  // The win is recorded before the ad is requested, and the text is set after it because
  // SetLevelText reads the stored record.
  if (result) Singleton<UserDataManager>::Instance().GetUserData().PassMinigame(type);
  Singleton<AdsManager>::Instance().ShowInterstitialAd();
  if (result) SetLevelText();
  // Destruction comes last, since the GameAttempt whose ReportOutcome is still running sits on
  // this root; it tests its own ref after the channel returns.
  if (row_.destroyedOnReport)
    if (engine::GameObject* root = instance_.Get()) scene().Destroy(*root);
}

void CommsListener::SetLevelText() {
  // A type with no stored level gives null here and shows as level 0.
  const int32_t* level = Singleton<UserDataManager>::Instance().GetUserData().minigameData.LevelOf(type);
  levelText->SetText("<color=#86B0FF>Current Level: " + std::to_string(level ? *level : 0));
}

std::string CommsListener::Who() const { return "CommsListener of " + MiniGameTypeName(type); }

// These links are used elsewhere in the class without a null test, so a missing one has to be
// caught through this list.
void CommsListener::RequiredLinks(engine::LinkList& links) {
  links.Add("inputComms", inputComms);
  links.Add("outputComms", outputComms);
  links.Add("levelText", levelText);
  links.Add("loadingObject", loadingObject);
  links.Add("loadingBar", loadingBar);
  links.Add("inputObject", inputObject);
}

}  // namespace Communication
