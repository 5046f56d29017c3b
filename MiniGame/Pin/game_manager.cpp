/*
 * Runs one Pin level from the hand-over to the report. The level number picks an entry of the
 * level list, the entry names a scene description, and Built links the finished scene to the
 * shared flow_ and prepares it. Update then advances the end of the level each frame, shows the
 * win or lose panel with a zoom, and sends the report when the flow releases it. Both loads are
 * asynchronous and carry a serial, so that a late answer to an older request is dropped.
 */
#include "MiniGame/Pin/game_manager.h"

#include <algorithm>
#include <memory>

#include "MiniGame/Pin/level_objects.h"
#include "MiniGame/Pin/level_view.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/json/json_reader.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Pin {

// Set in Awake and emptied in OnDestroy, so it is empty while no manager lives.
engine::Ref<GameManager> GameManager::Instance;

namespace {
// The seed of the editor's authoring steps (particle copies), run at load.
constexpr uint64_t kAuthoringSeed = 20240611;
// Changes only a to z; other bytes, such as those of accented letters in UTF-8, pass through as
// they are.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return s;
}
}  // namespace

// Gives either a list with at least one entry or nullopt with the reason in error. One bad entry
// rejects the whole list, because dropping it would shift the number of every level after it.
std::optional<LevelConfig> ReadLevelConfig(const std::string& text, std::string& error) {
  auto doc = engine::ParseJson(text);
  if (!doc || !doc->is_object() || !doc->contains("levelList") || !(*doc)["levelList"].is_array()) {
    error = "the level list needs a \"levelList\" array";
    return std::nullopt;
  }
  LevelConfig config;
  for (const auto& e : (*doc)["levelList"]) {
    // The type is tested first, so the text is read only from a string. A suffix of 64 bytes still
    // passes, one of 65 does not. The index in the message is the count of entries accepted so
    // far, which is the position of the bad one.
    if (!e.is_string() || e.get<std::string>().empty() || e.get<std::string>().size() > 64) {
      error = "levelList[" + std::to_string(config.levelList.size()) + "]: a level's suffix must be a short text";
      return std::nullopt;
    }
    config.levelList.push_back(e.get<std::string>());
  }
  if (config.levelList.empty()) {
    error = "the level list is empty";
    return std::nullopt;
  }
  return config;
}

// ---- the zoom -------------------------------------------------------------------------------

void CamFollow::Advance(float dt, float targetY, LevelView& view) {
  if (!beginFollow) return;
  const float t = speed * dt;
  // Each frame covers a share of the distance that is left, so the movement slows towards its
  // goal. With speed * dt = 0.1 the camera covers 10% of the rest and the panel 30%. The clamp to
  // 1 keeps a long frame from overshooting.
  const float k = std::clamp(t, 0.0f, 1.0f);
  view.orthographicSize += (camSize - view.orthographicSize) * k;
  panelScale += (1.0f - panelScale) * std::clamp(3.0f * t, 0.0f, 1.0f);
  view.cameraY += (targetY - view.cameraY) * k;
}

// Puts the view back to its fixed size and height at once, without easing, and the panel scale to
// 0 so that the next zoom grows from nothing.
void CamFollow::StopFollow(LevelView& view) {
  beginFollow = false;
  view.cameraY = 0.0f;
  panelScale = 0.0f;
  view.orthographicSize = LevelView::kOrthographicSize;
}

// ---- the controller -------------------------------------------------------------------------

void GameManager::Awake() {
  Instance = RefAs<GameManager>();
  engine().time().SetTimeScale(1.0f);
  btnBack->onClick.Subscribe(this, &GameManager::BackToMainGame);
}

void GameManager::OnDestroy() {
  // Only the manager that is registered clears the reference; if a newer one has already taken its
  // place, that one stays.
  if (Instance.Get() == this) Instance.Reset();
}

void GameManager::RequiredLinks(engine::LinkList& links) {
  links.Add("view", view);
  links.Add("levelHolder", levelHolder);
  links.Add("gPanelWin", gPanelWin);
  links.Add("winGroup", winGroup);
  links.Add("loseGroup", loseGroup);
  links.Add("phaohoa", phaohoa);
  links.Add("txtQuestText", txtQuestText);
  links.Add("levelText", levelText);
  links.Add("messageText", messageText);
  links.Add("winLoseStatus", winLoseStatus);
  links.Add("imgQuestImage", imgQuestImage);
  links.Add("btnBack", btnBack);
}

// Searched anew on each call and null when there is no level, as before the load is done or after
// SendOutput, so callers have to check it.
MapLevelManager* GameManager::mapLevel() const {
  engine::GameObject* level = level_.Get();
  return level ? level->GetComponentInChildren<MapLevelManager>(true) : nullptr;
}

void GameManager::HandOver(const Communication::LevelHandOver& handOver) { LoadLevelToPlay(handOver.level); }

void GameManager::LoadLevelToPlay(int32_t realLevelIndex) {
  levelIndex_ = realLevelIndex;
  // Levels are stored from 0 and shown from 1. The sum is done in 64 bits because the largest
  // int32_t plus 1 would overflow.
  levelText->SetText("Level " + std::to_string(static_cast<int64_t>(realLevelIndex) + 1));
  // Every request raises the serial, and a callback whose own copy no longer matches does nothing.
  // If level 4 is asked for while level 3 still loads, the answer for 3 is ignored.
  const uint64_t serial = ++loadSerial_;
  auto handle = engine().Get<engine::AssetLoader>().LoadAsync<LevelConfig>(levelListAddress);
  handle.Completed().Subscribe(*this, [this, serial, realLevelIndex](const auto& done) {
    if (serial != loadSerial_) return;
    auto config = done.Result();
    if (!config || config->levelList.empty()) {
      Fail("Pin: the level list '" + levelListAddress + "' could not be loaded: " + done.OperationException());
      return;
    }
    // A stored level past the last plays the list round again; the stored number keeps counting.
    LoadLevelAsync(config->levelList[static_cast<size_t>(LevelListIndex(realLevelIndex, static_cast<int>(config->levelList.size())))]);
  });
}

void GameManager::LoadLevelAsync(const std::string& mapInstall) {
  const std::string address = "PinLevel" + mapInstall;
  // Takes the current serial without raising it: the list and the level are two stages of the same
  // request.
  const uint64_t serial = loadSerial_;
  auto handle = engine().Get<engine::AssetLoader>().LoadAsync<engine::scene_description::SceneDesc>(address);
  handle.Completed().Subscribe(*this, [this, serial, address](const auto& done) {
    if (serial != loadSerial_) return;
    auto desc = done.Result();
    if (!desc) {
      Fail("Pin: level '" + address + "' could not be loaded: " + done.OperationException());
      return;
    }
    // The old level goes only once the new description is in hand, so a failed load does not
    // remove it. The flow is reset before the new scene is built, so nothing of the last outcome
    // carries over.
    if (engine::GameObject* old = level_.Get()) scene().Destroy(*old);
    flow_ = PinFlow{};
    engine::GameObject& root = engine::scene_description::BuildScene(scene(), *desc, address, &levelHolder->transform(),
                                                                     *LevelFactories(desc));
    Built(root);
  });
}

void GameManager::Built(engine::GameObject& root) {
  level_ = root.ref();
  // The level's root is the first object of the file.
  MapLevelManager* map = root.GetComponentInChildren<MapLevelManager>(true);
  if (!map) {
    Fail("Pin: the level has no MapLevelManager");
    return;
  }
  // The map points at the manager's own flow_ member. A new level assigns over that member in
  // place, so the address stays the same, but the manager has to outlive the map.
  map->flow = &flow_;
  MapLevelManager::Instance = map->RefAs<MapLevelManager>();
  // The editor's authoring steps, at load with a fixed seed: the particle copies, the key pins
  // (and the level's arrow pool).
  uint64_t seed = kAuthoringSeed;
  // Each group gets its own seed, one higher than the group before, so the groups differ from each
  // other while the same level comes out alike at each load. Changing the order of the groups
  // changes their copies.
  for (auto* group : root.GetComponentsInChildren<SpawnObject>(true)) group->Author(seed++);
  map->Collect();
  map->cameraRect = view->CameraRect();
  // Read after Collect and the authoring steps, when the level's objects have been prepared.
  flow_.playerMove = !map->lstAllStick.empty();  // a level without key pins keeps the hero still
  canUseTrail = !root.GetComponentsInChildren<RopeNode>(true).empty();
  loaded_ = true;
  OnInitQuestText(map->questType);
}

void GameManager::OnInitQuestText(QUEST_TYPE quest) {
  const MissionType* m = nullptr;
  switch (quest) {
    case QUEST_TYPE::COLLECT: m = &mCollect; break;
    case QUEST_TYPE::KILL: m = &mKill; break;
    case QUEST_TYPE::SAVE_HOSTAGE: m = &mSavePrincess; break;
    case QUEST_TYPE::OPEN_CHEST: m = &mOpenChest; break;
    case QUEST_TYPE::NONE:
    case QUEST_TYPE::ALL: return;  // the template's banner stays
  }
  imgQuestImage->SetSprite(m->spr_);
  txtQuestText->SetText(Upper(m->strQuest));
}

// Logs the full reason but shows the player a general message. No report is sent here, so the
// attempt stays open until the back button ends it.
void GameManager::Fail(const std::string& why) {
  engine::LogError(why);
  messageText->SetText("This level could not be loaded.");
  messageText->gameObject().SetActive(true);
}

// The order within a frame matters: the end timer advances first, the panel and zoom follow from
// it, and the report comes last because SendOutput destroys the level that the earlier steps use.
void GameManager::Update() {
  const float dt = engine().time().deltaTime();
  MapLevelManager* map = mapLevel();
  if (map) map->cameraRect = view->CameraRect();
  flow_.end.Advance(dt);
  // panelShown_ lets the effect start once, although the flow goes on saying that the panel is
  // shown.
  if (flow_.end.panelShown() && !panelShown_) {
    panelShown_ = true;
    ActivateWinLoseEffect(*flow_.end.shownOutcome());
  }
  if (camFollow_.beginFollow) {
    float targetY = view->cameraY;
    // The camera follows the hero's height, or the hostage's when there is no hero; with neither,
    // the target is the present height and only the zoom moves.
    if (PlayerManager* hero = PlayerManager::Instance.Get())
      targetY = hero->transform().position().y;
    else if (map)
      if (auto* hostage = map->gameObject().GetComponentInChildren<HostageManager>()) targetY = hostage->transform().position().y;
    camFollow_.Advance(dt, targetY, *view);
    gPanelWin->transform().SetLocalScale({camFollow_.panelScale, camFollow_.panelScale, 1.0f});
  }
  if (auto report = flow_.end.TakeReport()) SendOutput(*report);
}

void GameManager::ActivateWinLoseEffect(bool isWin) {
  winLoseStatus->SetText(isWin ? "True" : "False");
  if (gPanelWin->activeSelf()) return;  // the first outcome to arrive is the only one
  camFollow_.Follow();
  gPanelWin->SetActive(true);
  // Exactly one of the two groups is on, and the phaohoa object goes with a win only.
  winGroup->SetActive(isWin);
  loseGroup->SetActive(!isWin);
  phaohoa->SetActive(isWin);
}

void GameManager::SendOutput(bool result) {
  camFollow_.StopFollow(*view);
  phaohoa->SetActive(false);
  flow_.playerMove = false;
  if (engine::GameObject* level = level_.Get()) scene().Destroy(*level);
  // Emptied along with the destroy, so mapLevel() gives null from here on.
  level_.Reset();
  // attempt is not among the required links, so it may be unset; the level is then cleaned up
  // without a report.
  if (!attempt) return;
  // The bridge ends the instance on the report.
  attempt->ReportOutcome(result, Communication::AfterReport::Leaves);
}

// Leaving by the button counts as not won. The level is not taken down here, unlike in SendOutput.
void GameManager::BackToMainGame() {
  if (!attempt) return;
  attempt->ReportOutcome(false, Communication::AfterReport::Leaves);
}

}  // namespace Pin
