#pragma once
// The arena window: the player's rank and power, the three top players, up to four challengers
// drawn from better ranks (each with the reward of its rank band), the tickets with their
// countdown, and a paid refresh of the challengers. A fight costs the ticket price; a win takes the
// beaten challenger's rank, if better, and pays its band's reward.
//
// A win's rank and reward reach the store in one save, and the battle reports one result per
// ticket: a win can neither be lost half nor be paid twice.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/events/event.h"
#include "foundation/data/character_assets.h"
#include "foundation/data/game_config.h"
#include "foundation/data/game_item.h"
#include "foundation/data/user_character_data.h"
#include "foundation/ui/popup.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class Challenger;
class TopPlayer;
class UserData;

class PvPManager : public Popup {
 public:
  static engine::Template MakeTemplate();
  void RequiredLinks(engine::LinkList& links) override;
  static constexpr int kChallengerDraw = 10;
  static constexpr int kAvatarDraw = 4;

  PowerConfig powerGameConfig;
  PvPConfig pvpConfig;
  UserData* userData = nullptr;
  std::vector<PvpBuild> pvPSOs;
  std::vector<UserCharacterData> userCharacterDatas;  // the drawn challengers, best rank first
  std::vector<UserCharacterData> top3Player;
  engine::Ref<engine::ui::Text> pvpTicket;
  engine::Ref<engine::ui::Text> ticketCountDown;
  engine::Ref<engine::ui::Text> playerRank;
  engine::Ref<engine::ui::Text> playerPower;
  engine::Ref<engine::ui::Text> refreshRequirement;
  engine::Ref<engine::ui::Button> btnShuffle;
  std::vector<engine::Ref<Challenger>> listChallengers;
  std::vector<engine::Ref<TopPlayer>> topPlayers;
  std::vector<GameItem> rewardReceive;  // the reward of the last win
  std::vector<std::string> icon;       // the avatars' sprites
  engine::Event<const UserCharacterData&> OnClickBattle;

  void FillData();
  void GenerateTop3(std::vector<UserCharacterData>& list);
  void GenerateUserData(std::vector<UserCharacterData>& list);
  void ChallengerShuffle();
  void SetRewardBaseOnRank(const UserCharacterData& record, Challenger& row);
  void HandleChallengerClick();
  void InitOnClickUserData(const UserCharacterData& record);
  void UpdateVoidDisplay(int32_t countTime);
  void OnItemChange(const GameItem& item);
  void SetRefreshItem();
  void OnRefreshItem(const GameItem& item);
  void OnClickShuffle();

  bool started() const { return userData != nullptr; }

 protected:
  void Start() override;

 private:
  // A generated record of the rank (an arena opponent of the catalogue entry with its id).
  UserCharacterData MakeRecord(int32_t id, int32_t rank, int32_t power) const;
  void WinHandle(bool isWin, int32_t opponentRank);
  void ShowTickets(int64_t owned);
  static void ShowToast(const char* text);
};
