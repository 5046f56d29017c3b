/*
 * Builds the arena window and runs it from opening to battle result. Start copies the
 * configuration and the opponent builds, generates the records, then subscribes to the inventory,
 * the ticket countdown and the rows' taps. Records go from GenerateUserData into
 * userCharacterDatas, and ChallengerShuffle paints them onto a fixed set of rows. A tap spends the
 * ticket price and starts a battle, whose callback brings the result to WinHandle. The ticket,
 * price and countdown texts follow change events, so the code that spends does not touch them. A
 * non-null userData marks the window as started.
 */
#include "home/pvp_manager.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "battle/flow/battle_controller.h"
#include "engine/core/engine.h"
#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/core/game_data_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/popup_frame.h"
#include "foundation/ui/toast.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_widgets.h"
#include "home/battle_outcome.h"
#include "home/challenger.h"
#include "home/cost_label.h"
#include "home/popup_battle_result.h"
#include "home/pvp_rules.h"
#include "home/pvp_ticket.h"

namespace ui = engine::ui;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vector2;

namespace {

// Anchors are fractions of the parent, with x running from left to right and y from bottom to top.
// Offsets from kTop are therefore negative to move down.
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kLeft{0.0f, 0.5f};
constexpr Vector2 kRight{1.0f, 0.5f};
constexpr const char* kNoTickets = "Not having enough ticket to do PvP";
constexpr const char* kNoGems = "Not having enough Gem to refresh Challnege";

// Left alignment makes texts of different lengths start at the same x, which keeps a row's columns
// straight.
ui::Text& LeftLabel(Scene& scene, Transform& parent, const char* name, Vector2 position, Vector2 size, float fontSize) {
  auto& text = widgets::Label(scene, parent, name, kLeft, position, size, "", fontSize);
  text.SetAlignment(ui::TextAnchor::MiddleLeft);
  return text;
}

// Builds one row and links its parts to the Challenger component. Rows are 100 high and 110 apart,
// so index 0 sits at -322 and index 3 at -652. The pictures are not raycast targets, which leaves
// taps to the button.
Challenger& ChallengerRow(Scene& scene, Transform& panel, int index) {
  GameObject& row = widgets::Element(scene, panel, "Challenger" + std::to_string(index), kTop,
                                     {0.0f, -322.0f - 110.0f * static_cast<float>(index)}, {496.0f, 100.0f});
  widgets::AddImage(row, "home_card").SetRaycastTarget(false);
  auto& challenger = row.AddComponent<Challenger>();
  auto& avatar = widgets::AddImage(widgets::Element(scene, row.transform(), "Avatar", kLeft, {10.0f, 0.0f}, {76.0f, 76.0f}),
                                   "arena_avatar_0");
  avatar.SetRaycastTarget(false);
  challenger.avatar = avatar.RefAs<ui::Image>();
  challenger.playerName = LeftLabel(scene, row.transform(), "PlayerName", {96.0f, 28.0f}, {180.0f, 28.0f}, 20.0f).RefAs<ui::Text>();
  challenger.playerName->SetText("Challenger");
  challenger.point = LeftLabel(scene, row.transform(), "Point", {96.0f, 0.0f}, {180.0f, 26.0f}, 18.0f).RefAs<ui::Text>();
  challenger.combatPower = LeftLabel(scene, row.transform(), "CombatPower", {96.0f, -28.0f}, {180.0f, 26.0f}, 18.0f).RefAs<ui::Text>();
  widgets::AddImage(widgets::Element(scene, row.transform(), "FoodIcon", kLeft, {280.0f, 18.0f}, {28.0f, 28.0f}), "icon_food")
      .SetRaycastTarget(false);
  challenger.foodReward = LeftLabel(scene, row.transform(), "FoodReward", {312.0f, 18.0f}, {64.0f, 28.0f}, 18.0f).RefAs<ui::Text>();
  widgets::AddImage(widgets::Element(scene, row.transform(), "GemIcon", kLeft, {280.0f, -18.0f}, {28.0f, 28.0f}), "icon_gem")
      .SetRaycastTarget(false);
  challenger.gemReward = LeftLabel(scene, row.transform(), "GemReward", {312.0f, -18.0f}, {64.0f, 28.0f}, 18.0f).RefAs<ui::Text>();
  challenger.battle = widgets::TextButton(scene, row.transform(), "BtnBattle", kRight, {-10.0f, 0.0f}, {96.0f, 60.0f},
                                          "ui_button_red", "Fight", 22.0f)
                          .RefAs<ui::Button>();
  return challenger;
}

// The index counts from 0 but the name and caption from 1. Indexes 0, 1 and 2 give x offsets of
// -166, 0 and 166, so cards 156 wide have gaps of 10.
TopPlayer& TopPlayerCard(Scene& scene, Transform& panel, int index) {
  GameObject& card = widgets::Element(scene, panel, "TopPlayer" + std::to_string(index + 1), kTop,
                                      {-166.0f + 166.0f * static_cast<float>(index), -226.0f}, {156.0f, 80.0f});
  widgets::AddImage(card, "home_card").SetRaycastTarget(false);
  widgets::Label(scene, card.transform(), "Place", kTop, {0.0f, -4.0f}, {150.0f, 32.0f}, "Top " + std::to_string(index + 1), 22.0f,
                 true);
  auto& top = card.AddComponent<TopPlayer>();
  top.combatPower = widgets::Label(scene, card.transform(), "CombatPower", {0.5f, 0.0f}, {0.0f, 6.0f}, {150.0f, 30.0f}, "", 16.0f)
                        .RefAs<ui::Text>();
  return top;
}

}  // namespace

engine::Template PvPManager::MakeTemplate() {
  return engine::Template{"PvPManager", [](Scene& scene, Transform* parent) -> GameObject& {
    PopupFrame frame = BuildPopupFrame(scene, parent, "PvPManager", {520.0f, 900.0f});
    auto& popup = frame.root.AddComponent<PvPManager>();
    LinkPopup(popup, frame);
    Transform& panel = frame.panel.transform();
    widgets::Label(scene, panel, "Title", kTop, {0.0f, -22.0f}, {300.0f, 44.0f}, "Arena", 30.0f, true);
    popup.playerRank = widgets::Label(scene, panel, "PlayerRank", kTop, {-120.0f, -70.0f}, {240.0f, 38.0f}, "", 24.0f, true)
                           .RefAs<ui::Text>();
    popup.playerPower = widgets::Label(scene, panel, "PlayerPower", kTop, {120.0f, -70.0f}, {240.0f, 38.0f}, "", 24.0f)
                            .RefAs<ui::Text>();
    widgets::AddImage(widgets::Element(scene, panel, "TicketIcon", kTop, {-130.0f, -118.0f}, {48.0f, 32.0f}), "icon_ticket")
        .SetRaycastTarget(false);
    popup.pvpTicket = widgets::Label(scene, panel, "PvpTicket", kTop, {-65.0f, -118.0f}, {80.0f, 34.0f}, "", 22.0f, true)
                          .RefAs<ui::Text>();
    popup.ticketCountDown = widgets::Label(scene, panel, "TicketCountDown", kTop, {90.0f, -118.0f}, {220.0f, 34.0f}, "", 20.0f)
                                .RefAs<ui::Text>();
    widgets::Label(scene, panel, "TopCaption", kTop, {0.0f, -162.0f}, {300.0f, 30.0f}, "Top players", 20.0f);
    // FillData pairs cards with top3Player by index, so the cards must be added in rank order. The
    // four rows below are fewer than the kChallengerDraw records that can be drawn.
    for (int i = 0; i < 3; ++i) popup.topPlayers.push_back(TopPlayerCard(scene, panel, i).RefAs<TopPlayer>());
    for (int i = 0; i < 4; ++i) popup.listChallengers.push_back(ChallengerRow(scene, panel, i).RefAs<Challenger>());
    ui::Button& shuffle = widgets::TextButton(scene, panel, "BtnShuffle", {0.5f, 0.0f}, {-70.0f, 24.0f}, {180.0f, 62.0f},
                                              "ui_button_yellow", "Refresh", 24.0f);
    widgets::AddImage(widgets::Element(scene, panel, "RefreshIcon", {0.5f, 0.0f}, {50.0f, 36.0f}, {32.0f, 32.0f}), "icon_gem")
        .SetRaycastTarget(false);
    auto& requirement = widgets::Label(scene, panel, "RefreshRequirement", {0.5f, 0.0f}, {130.0f, 36.0f}, {120.0f, 34.0f}, "", 20.0f);
    requirement.SetAlignment(ui::TextAnchor::MiddleLeft);
    popup.refreshRequirement = requirement.RefAs<ui::Text>();
    popup.btnShuffle = shuffle.RefAs<ui::Button>();
    AddCloseButton(scene, frame.panel, popup);  // the exit button: hides the window
    // ChallengerShuffle takes its draw range from the size of this list, so a sprite added here
    // joins the draw without another change.
    popup.icon = {"arena_avatar_0", "arena_avatar_1", "arena_avatar_2", "arena_avatar_3", "arena_avatar_4", "arena_avatar_5"};
    return frame.root;
  }};
}

void PvPManager::Start() {
  auto& configs = Singleton<GameConfigManager>::Instance();
  auto& data = Singleton<UserDataManager>::Instance();
  // Returning here leaves userData null, which is what started() tests, and nothing has been
  // subscribed yet.
  if (!configs.IsLoaded() || !data.IsLoaded()) {
    engine::LogError("PvPManager: opened before the configuration and the record were loaded; the arena stays empty");
    return;
  }
  userData = &data.GetUserData();
  powerGameConfig = configs.PowerConfig();
  pvpConfig = configs.pvPConfig();
  pvPSOs = Singleton<GameDataManager>::Instance().PvpBuild();
  btnShuffle->onClick.Subscribe(this, &PvPManager::OnClickShuffle);
  // The power is recomputed before FillData because the CP label reads the stored value. It needs
  // powerGameConfig, copied above.
  userData->SetCombatPower(userData->Character.CombatPowerWith(powerGameConfig.attributeFactor));
  FillData();
  ShowTickets(userData->Inventory.GetValue(pvpConfig.price.key));
  PvpTicket& ticket = Singleton<PvpTicket>::Instance();
  ticket.OnCountTimeChanged.Subscribe(this, &PvPManager::UpdateVoidDisplay);
  // The event comes only with the next tick, so the current count is shown by hand once.
  UpdateVoidDisplay(ticket.countTime);
  userData->Inventory.OnItemChange.Subscribe(this, &PvPManager::OnItemChange);
  userData->Inventory.OnItemChange.Subscribe(this, &PvPManager::OnRefreshItem);
  HandleChallengerClick();
  SetRefreshItem();
}

// Looks the build up by id and scales its attribute percentages to the given power. With an
// unknown id the record still comes back with its rank and power, so the lists keep their length.
UserCharacterData PvPManager::MakeRecord(int32_t id, int32_t rank, int32_t power) const {
  UserCharacterData record;
  record.id = id;
  record.pvpRank = rank;
  record.combatPower = power;
  auto build = std::find_if(pvPSOs.begin(), pvPSOs.end(), [&](const PvpBuild& b) { return b.id == id; });
  if (build == pvPSOs.end())
    engine::LogError("PvPManager: no arena opponent build with id " + std::to_string(id) + "; rank " + std::to_string(rank) +
                     " fights with no attributes");
  else
    record.SetAttributeWithFactor(build->attributePercentageBuild, power, powerGameConfig.attributeFactor);
  return record;
}

void PvPManager::FillData() {
  playerRank->SetText("Rank: " + std::to_string(userData->RankTower()));
  playerPower->SetText("CP: " + std::to_string(userData->CombatPower()));
  GenerateTop3(top3Player);
  GenerateUserData(userCharacterDatas);
  for (size_t i = 0; i < topPlayers.size() && i < top3Player.size(); ++i)
    topPlayers[i]->combatPower->SetText("CP: " + std::to_string(top3Player[i].combatPower));
  ChallengerShuffle();
}

// Ranks 1 to 3 use builds 0 to 2. Rank 1 gets 2400 / sqrt(1) * 10000 = 24,000,000 power.
void PvPManager::GenerateTop3(std::vector<UserCharacterData>& list) {
  list.clear();
  for (int32_t i = 1; i <= 3; ++i) list.push_back(MakeRecord(i - 1, i, TopPlayerPower(i)));
}

void PvPManager::GenerateUserData(std::vector<UserCharacterData>& list) {
  // For a player of rank 50 the window is 1 to 39, and ten distinct ranks are drawn from it. At
  // rank 3 it holds rank 1 alone, so a single record results.
  const RankWindow window = ChallengerRankWindow(userData->RankTower());
  std::vector<int32_t> ranks = DrawDistinct(engine().random(), window.lo, window.hi, kChallengerDraw);
  // The draw comes in random order. Sorting puts the best ranks first, and since the rows take
  // records from the front, they show the best four of those drawn.
  std::sort(ranks.begin(), ranks.end());
  list.clear();
  // The last digit of the rank picks the build, so pvPSOs needs ids 0 to 9: rank 37 uses build 7.
  // Rank 4 gets 2400 / sqrt(400) * 10000 = 1,200,000 power.
  for (int32_t rank : ranks) list.push_back(MakeRecord(rank % 10, rank, ChallengerPower(rank)));
}

// Repaints the rows from userCharacterDatas with newly drawn avatars; the records and their order
// stay as they are. It has to follow each refill of that vector, or the rows would go on showing
// the previous challengers.
void PvPManager::ChallengerShuffle() {
  const std::vector<int32_t> avatars = DrawDistinct(engine().random(), 0, static_cast<int32_t>(icon.size()) - 1, kAvatarDraw);
  for (size_t i = 0; i < listChallengers.size(); ++i) {
    Challenger* row = listChallengers[i].Get();
    // Fewer challengers than rows (a small window, rank 1): the rest are hidden.
    const bool filled = i < userCharacterDatas.size();
    row->gameObject().SetActive(filled);
    if (!filled) {
      row->userCharacterData = nullptr;
      continue;
    }
    const UserCharacterData& record = userCharacterDatas[i];
    row->FillData(record);
    if (!avatars.empty())
      row->avatar->SetSprite(icon[static_cast<size_t>(avatars[i % avatars.size()])]);
    SetRewardBaseOnRank(record, *row);
  }
}

void PvPManager::SetRewardBaseOnRank(const UserCharacterData& record, Challenger& row) {
  // A rank outside every band pays nothing, and the row says so rather than keep an old figure.
  const RankConfig* band = pvpConfig.BandOfRank(record.pvpRank);
  // Rewards are read by position, not by item key: the first entry goes under the food icon, the
  // second under the gem icon. A missing entry shows 0.
  auto amount = [&](size_t i) { return band && i < band->rewards.size() ? band->rewards[i].amount : 0; };
  row.foodReward->SetText(std::to_string(amount(0)));
  row.gemReward->SetText(std::to_string(amount(1)));
}

// One subscription at the start is enough, because the rows stay the same objects while their
// records change.
void PvPManager::HandleChallengerClick() {
  for (const auto& row : listChallengers)
    row->OnClickUserCharacterData.Subscribe(this, &PvPManager::InitOnClickUserData);
}

void PvPManager::ShowToast(const char* text) {
  Singleton<UIManager>::Instance().ShowPopup<Toast>([text](Toast& toast) { toast.ShowNoti(text); });
}

// The order of the checks matters: the running battle is tested before the spend, so a repeated
// tap costs no ticket. OnClickBattle fires only once the price is paid.
void PvPManager::InitOnClickUserData(const UserCharacterData& record) {
  if (!started()) return;
  BattleController& battle = Singleton<BattleController>::Instance();
  if (battle.IsRunning()) return;  // a second tap while the first battle is being set up
  if (!userData->Inventory.SpentItem(pvpConfig.price)) {  // the spend saves
    ShowToast(kNoTickets);
    return;
  }
  OnClickBattle.Invoke(record);
  // The rank is copied for the callback, which runs after this method's record reference may have
  // ended.
  const int32_t rank = record.pvpRank;
  UserCharacterData opponent = record;  // the battle reads it while it sets up
  auto self = RefAs<PvPManager>();
  // The battle reports its result once: one ticket pays at most one result.
  battle.StartPvp(userData->Character, opponent, [self, rank](bool isWin) {
    if (self) self->WinHandle(isWin, rank);
    else engine::LogError("PvPManager: an arena result came back after the window was gone; it is dropped");
  });
}

// A rank outside the bands gives an empty reward, but the win is still recorded. The rank label is
// read again afterwards because the recorded outcome may have changed it. The challengers are not
// drawn anew; they only get new avatars.
void PvPManager::WinHandle(bool isWin, int32_t opponentRank) {
  if (!isWin) return;  // the ticket stays spent
  const RankConfig* band = pvpConfig.BandOfRank(opponentRank);
  rewardReceive = band ? band->rewards : std::vector<GameItem>{};
  RecordBattleOutcome({BattleKind::Arena, true, opponentRank, rewardReceive});
  playerRank->SetText("Rank: " + std::to_string(userData->RankTower()));
  ChallengerShuffle();
  // The popup's callback owns this copy, since the next win overwrites rewardReceive.
  const std::vector<GameItem> rewards = rewardReceive;
  Singleton<UIManager>::Instance().ShowPopup<PopupBattleResult>(
      [rewards](PopupBattleResult& result) { result.Result(true, rewards); });
}

void PvPManager::ShowTickets(int64_t owned) {
  // The count is not capped: 7 tickets with a limit of 5 would read "7/5".
  pvpTicket->SetText(std::to_string(owned) + "/" + std::to_string(pvpConfig.maxTicket));
  // Without a fight's tickets the buttons look spent; a tap still says why (the toast).
  const bool affordable = owned >= pvpConfig.price.amount;
  for (const engine::Ref<Challenger>& row : listChallengers)
    row->ShowFightAffordable(affordable);
}

void PvPManager::OnItemChange(const GameItem& item) {
  if (item.key != pvpConfig.price.key) return;
  // item.amount is the new total, not the change. At the limit PvpTicket stops ticking and sends
  // no further event, so the last countdown text would stay if it were not cleared here.
  if (item.amount >= pvpConfig.maxTicket) ticketCountDown->SetText("");
  ShowTickets(item.amount);
}

void PvPManager::UpdateVoidDisplay(int32_t countTime) {
  if (Singleton<PvpTicket>::Instance().isTicketLimit) {
    ticketCountDown->SetText("");
    return;
  }
  // Minutes are not carried into hours: 125 seconds read "02:05" and 3600 read "60:00".
  char text[32];
  std::snprintf(text, sizeof text, "Refresh: %02d:%02d", countTime / 60, countTime % 60);
  ticketCountDown->SetText(text);
}

void PvPManager::SetRefreshItem() {
  refreshRequirement->SetText(CostLabel(userData->Inventory.GetValue(pvpConfig.priceRefresh.key), pvpConfig.priceRefresh.amount));
}

void PvPManager::OnRefreshItem(const GameItem& item) {
  if (item.key == pvpConfig.priceRefresh.key) SetRefreshItem();
}

// The price is paid before the draw, so a refused spend leaves the present challengers in place.
// The cost label is updated through OnRefreshItem.
void PvPManager::OnClickShuffle() {
  if (!started()) return;
  if (!userData->Inventory.SpentItem(pvpConfig.priceRefresh)) {
    ShowToast(kNoGems);
    return;
  }
  GenerateUserData(userCharacterDatas);
  ChallengerShuffle();
}

// Start and the painting methods use these references without a null check, so a new one set in
// MakeTemplate belongs in this list too.
void PvPManager::RequiredLinks(engine::LinkList& links) {
  links.Add("pvpTicket", pvpTicket);
  links.Add("ticketCountDown", ticketCountDown);
  links.Add("playerRank", playerRank);
  links.Add("playerPower", playerPower);
  links.Add("refreshRequirement", refreshRequirement);
  links.Add("btnShuffle", btnShuffle);
  links.Add("listChallengers", listChallengers);
  links.Add("topPlayers", topPlayers);
}
