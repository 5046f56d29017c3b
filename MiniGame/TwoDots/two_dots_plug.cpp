/*
 * Builds the game's widgets in code and packs what the host needs into one plug: the template
 * builder, the asset registration and the hand-over. Build puts the game's components on one board
 * object and links them through references, with GridManager at the centre receiving the button
 * clicks. The level decoder joins ReadLevelList to the asset loader, and HandOver passes the
 * host's level data on to GridManager.
 */
#include "MiniGame/TwoDots/two_dots_plug.h"

#include <memory>
#include <stdexcept>

#include "MiniGame/TwoDots/grid_manager.h"
#include "MiniGame/TwoDots/level_list.h"
#include "MiniGame/TwoDots/requirement_bar.h"
#include "MiniGame/TwoDots/sound_manager.h"
#include "MiniGame/TwoDots/ui_manager.h"
#include "MiniGame/host/game_panel.h"
#include "MiniGame/host/modal_panel.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_widgets.h"

namespace TwoDots {

namespace {

using Communication::AddModalPanel;
using Communication::Bound;
using Communication::PanelBox;
using engine::GameObject;
using engine::Scene;
using engine::Vector2;

// Used as the anchor for the widgets below, so their offsets count from the middle of the parent:
// {-190, 420} is up and to the left.
constexpr Vector2 kCentre{0.5f, 0.5f};

void Build(Scene& scene, GameObject& panel, const Communication::MiniGameRow&) {
  GameObject& board = widgets::Stretched(scene, panel.transform(), "Board");
  widgets::AddImage(board, "two_dots/background");
  // All four components are added before any is linked, because GridManager needs references to
  // the other three. They share the board object, so switching it on or off affects them together.
  auto& gridManager = board.AddComponent<GridManager>();
  auto& bar = board.AddComponent<RequirementBar>();
  auto& popups = board.AddComponent<UIManager>();
  auto& sound = board.AddComponent<TwoDotSoundManager>();
  gridManager.attempt = Communication::AttemptOf(panel).RefAs<Communication::GameAttempt>();
  gridManager.requirementBar = bar.RefAs<RequirementBar>();
  gridManager.uiManager = popups.RefAs<UIManager>();
  gridManager.twoDotSoundManager = sound.RefAs<TwoDotSoundManager>();
  gridManager.gamePanel = panel.ref();
  // The names come from SoundNameText, which PlaySound also uses, so a clip set up here is found
  // under the same name later. A new sound has to be added to this list as well as to the enum and
  // its switch.
  sound.SetUp(scene, {SoundNameText(SoundNameTwoDot::LOSE), SoundNameText(SoundNameTwoDot::WIN),
                      SoundNameText(SoundNameTwoDot::SELECTDOT), SoundNameText(SoundNameTwoDot::MATCHING),
                      SoundNameText(SoundNameTwoDot::BUTTONCLICK)});

  // The top bar: back, the level, the moves left.
  Bound(widgets::TextButton(scene, board.transform(), "BtnBack", kCentre, {-190.0f, 420.0f}, {130.0f, 64.0f},
                            "ui_button_red", "Back", 26.0f),
        gridManager, &GridManager::BackToMainGame);
  widgets::Label(scene, board.transform(), "LevelCaption", kCentre, {0.0f, 440.0f}, {160.0f, 32.0f}, "Level", 22.0f);
  // Created empty, like the two move texts below; RequirementBar::SetRequirement writes them when
  // a level starts.
  bar.level = widgets::Label(scene, board.transform(), "LevelText", kCentre, {0.0f, 405.0f}, {160.0f, 44.0f}, "", 36.0f, true)
                  .RefAs<engine::ui::Text>();
  bar.moves = widgets::Label(scene, board.transform(), "MovesCaption", kCentre, {195.0f, 440.0f}, {140.0f, 32.0f}, "", 22.0f)
                  .RefAs<engine::ui::Text>();
  bar.movesLeft = widgets::Label(scene, board.transform(), "MovesLeft", kCentre, {195.0f, 405.0f}, {140.0f, 44.0f}, "", 36.0f, true)
                      .RefAs<engine::ui::Text>();
  GameObject& holder = widgets::Element(scene, board.transform(), "Requirements", kCentre, {0.0f, 330.0f}, {520.0f, 64.0f});
  widgets::AddImage(holder, "two_dots/quota_back");
  // The icons become children of this holder and are spaced from its middle. At 118 per icon, its
  // width of 520 spans four steps (472).
  bar.requirementHolder = holder.ref();

  // The board: blocked cells, then the dots, then the chain's lines over them; dots dropping in
  // from above show only once inside.
  GameObject& area = widgets::Element(scene, board.transform(), "Grid", kCentre, {0.0f, -40.0f}, {480.0f, 600.0f});
  area.AddComponent<engine::ui::RectMask2D>();
  // GridManager gets the rectangle itself here, while the three layers are handed over as plain
  // objects. Each layer is stretched over this area, so they share its size and one position means
  // the same place in all three.
  gridManager.grid = area.GetComponent<engine::ui::RectTransform>()->RefAs<engine::ui::RectTransform>();
  gridManager.blockedLayer = widgets::Stretched(scene, area.transform(), "Blocked").ref();
  gridManager.dotLayer = widgets::Stretched(scene, area.transform(), "Dots").ref();
  gridManager.lineLayer = widgets::Stretched(scene, area.transform(), "Lines").ref();
  // Made after the grid and as a child of the board, so the text lies over the dots and is not cut
  // by the grid's mask.
  gridManager.messageText =
      widgets::Label(scene, board.transform(), "Message", kCentre, {0.0f, 0.0f}, {480.0f, 160.0f}, "", 30.0f, true)
          .RefAs<engine::ui::Text>();

  // Both popups are added after the rest of the board, so they come later among its children and
  // lie over it. Their contents go into the panel's box, while UIManager holds the whole panel,
  // which it shows and hides.
  GameObject& win = AddModalPanel(scene, board.transform(), "Win", {420.0f, 320.0f}, "Level complete!", 44.0f, 36.0f);
  engine::Transform& winBox = PanelBox(win);
  // Left empty because the amount comes from the user data at the moment ShowPopUpWin runs.
  popups.winReward = widgets::Label(scene, winBox, "Reward", kCentre, {0.0f, 20.0f}, {360.0f, 56.0f}, "", 32.0f, true)
                         .RefAs<engine::ui::Text>();
  Bound(widgets::TextButton(scene, winBox, "BtnNext", kCentre, {0.0f, -90.0f}, {240.0f, 80.0f}, "ui_button_green",
                            "Next Level", 30.0f),
        gridManager, &GridManager::OnWinClick);
  popups.WinUI = win.ref();
  GameObject& lose = AddModalPanel(scene, board.transform(), "Lose", {420.0f, 320.0f}, "Out of moves", 44.0f, 36.0f);
  engine::Transform& loseBox = PanelBox(lose);
  widgets::Label(scene, loseBox, "Hint", kCentre, {0.0f, 20.0f}, {360.0f, 56.0f}, "Try the level again", 26.0f);
  Bound(widgets::TextButton(scene, loseBox, "BtnRetry", kCentre, {0.0f, -90.0f}, {240.0f, 80.0f}, "ui_button_yellow",
                            "Try Again", 30.0f),
        gridManager, &GridManager::OnLoseClick);
  popups.LoseUI = lose.ref();

  board.SetActive(false);  // the hand-over shows it
}

void RegisterAssets(engine::AssetLoader& loader) {
  // The asset path serves as `where`, so a message starts with the file's path. The reader reports
  // a fault by returning nothing; here that becomes an exception carrying the same text, so no
  // half-read list leaves the decoder.
  loader.RegisterDecoder<LevelList>("TwoDotsLevels", [](const std::string& text, const std::string& path) {
    std::string error;
    auto list = ReadLevelList(text, path, error);
    if (!list) throw std::runtime_error(error);
    return std::make_shared<LevelList>(std::move(*list));
  });
}

// A free function around the member call, so that its address can be given to MakePlug as a
// template argument.
void HandOver(GridManager& game, const Communication::LevelHandOver& handOver) { game.HandOver(handOver); }

}  // namespace

// A const at namespace scope is private to its source file by default. The extern declaration in
// the included header is what lets other files link to it.
const Communication::GamePlug kTwoDotsPlug = Communication::MakePlug<GridManager, &HandOver>(&Build, &RegisterAssets);

}  // namespace TwoDots
