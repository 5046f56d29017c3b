/*
 * Builds the template of the game under the panel it is given: the board with its LevelManager and
 * sound manager, the tray, the aids' buttons and the two end panels. Each object made is stored at
 * once in the LevelManager link that needs it. The same plug carries the decoder for level assets
 * and the hand-over that passes a level to a live LevelManager.
 */
#include "MiniGame/ThreeTiles/three_tiles_plug.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "MiniGame/ThreeTiles/level_manager.h"
#include "MiniGame/ThreeTiles/sound_manager.h"
#include "MiniGame/ThreeTiles/tile_level.h"
#include "MiniGame/host/back_key.h"
#include "MiniGame/host/game_panel.h"
#include "MiniGame/host/modal_panel.h"
#include "MiniGame/host/win_reward.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_widgets.h"

namespace ThreeTiles {

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

// The middle of the parent; positions given with it are offsets from there, y up.
constexpr Vector2 kCentre{0.5f, 0.5f};

// Returns the reference typed as a button, so the result can go straight into a LevelManager link.
engine::Ref<engine::ui::Button> Button(Scene& scene, GameObject& parent, const char* name, Vector2 position,
                                       Vector2 size, const char* sprite, const char* caption, float fontSize) {
  return widgets::TextButton(scene, parent.transform(), name, kCentre, position, size, sprite, caption, fontSize)
      .RefAs<engine::ui::Button>();
}

// A panel over the board (its cover takes every tap meant for the board beneath), its box a
// little above the middle. Returns the box.
GameObject& Panel(Scene& scene, GameObject& parent, const char* name, const char* title,
                  engine::Ref<engine::GameObject>& shown) {
  GameObject& cover = Communication::AddModalPanel(scene, parent.transform(), name, {440.0f, 320.0f}, title, 30.0f, 38.0f);
  GameObject& box = Communication::PanelBox(cover).gameObject();
  box.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0.0f, 40.0f});
  // `shown` receives the cover and not the box: switching it on or off takes the box, its contents
  // and the tap-blocking cover together. Contents belong in the returned box.
  shown = cover.ref();
  return box;
}

void Build(Scene& scene, GameObject& panel, const Communication::MiniGameRow&) {
  GameObject& board = widgets::Stretched(scene, panel.transform(), "Board");
  widgets::AddImage(board, "three_tiles_bg");
  auto& game = board.AddComponent<LevelManager>();
  auto& sound = board.AddComponent<ThreeTilesSoundManager>();
  game.attempt = Communication::AttemptOf(panel).RefAs<Communication::GameAttempt>();
  game.threeTilesSoundManager = sound.RefAs<ThreeTilesSoundManager>();
  game.gamePanel = panel.ref();
  // Clip names come from SoundNameText, the same function PlaySound uses, so the clips set up here
  // and those asked for later cannot differ in spelling.
  sound.SetUp(scene, {SoundNameText(SoundNameThreeTiles::SELECTEDTILE), SoundNameText(SoundNameThreeTiles::MATCHINGTILE),
                      SoundNameText(SoundNameThreeTiles::BUTTONCLICK)});
  sound.SetUpMusic(scene);

  // The tray under the board, its places, then the layers and the tiles in the tray above all.
  GameObject& tray = widgets::Element(scene, board.transform(), "Tray", kCentre, {0.0f, kTrayY}, {420.0f, 72.0f});
  widgets::AddImage(tray, "three_tiles_tray");
  game.QueueTile = tray.ref();
  GameObject& slots = widgets::Stretched(scene, board.transform(), "Slots");
  // One frame is made for each place the tray can ever hold, eight, but laid out for a capacity of
  // seven. Places 0 to 6 form the centred row, and i = 7 falls one place to the right of it. Index
  // i in slotFrames is tray place i, so the order of the push_back calls matters.
  for (int i = 0; i < TileBoard::kExtraSlotCapacity; ++i) {
    GameObject& slot = widgets::Element(scene, slots.transform(), "Slot" + std::to_string(i), kCentre,
                                        LevelManager::TrayPosition(i, TileBoard::kTrayCapacity), {kTileSize, kTileSize});
    // Not a raycast target, so a frame takes no taps.
    widgets::AddImage(slot, "three_tiles_slot").SetRaycastTarget(false);
    game.slotFrames.push_back(slot.ref());
  }
  game.spawnPos = widgets::Stretched(scene, board.transform(), "Layers").ref();
  game.trayTiles = widgets::Stretched(scene, board.transform(), "TrayTiles").ref();

  game.backButton = Button(scene, board, "BtnBack", {-200.0f, 425.0f}, {120.0f, 64.0f}, "ui_button_red", "Back", 26.0f);
  // The three aids share a row: centres 172 apart and 156 wide leave gaps of 16, and the row
  // reaches from -250 to 250 on a canvas that ends at -270 and 270. A wider button or a fourth one
  // needs new positions.
  game.reverseMove = Button(scene, board, "BtnUndo", {-172.0f, -370.0f}, {156.0f, 76.0f}, "ui_button_yellow", "Undo", 28.0f);
  game.shuffleTiles = Button(scene, board, "BtnShuffle", {0.0f, -370.0f}, {156.0f, 76.0f}, "ui_button_yellow", "Shuffle", 28.0f);
  game.addOneMoreSlot =
      Button(scene, board, "BtnAddSlot", {172.0f, -370.0f}, {156.0f, 76.0f}, "ui_button_green", "+1 Slot", 28.0f);
  // A child of the button, hung from the middle of its bottom edge, so it moves and hides with the
  // button.
  widgets::Label(scene, game.addOneMoreSlot->transform(), "AdHint", {0.5f, 0.0f}, {0.0f, -22.0f}, {156.0f, 22.0f},
                 "watch a video", 15.0f);

  // Placed at the same point as kBoardCentre, where the tiles would otherwise be. It starts empty
  // and hidden.
  game.messageText = widgets::Label(scene, board.transform(), "Message", kCentre, {0.0f, 110.0f}, {480.0f, 120.0f}, "",
                                    28.0f, true)
                         .RefAs<engine::ui::Text>();
  game.messageText->gameObject().SetActive(false);

  // Both panels are added to the board after the tiles' parents and the buttons, which puts their
  // covers in front of them. Anything added to the board below here would come in front of the
  // panels.
  GameObject& win = Panel(scene, board, "Win", "Level cleared!", game.winUI);
  Communication::AddWinReward(scene, win.transform(), {0.0f, 25.0f});
  game.NextLevelButton =
      Button(scene, win, "BtnNextLevel", {0.0f, -80.0f}, {240.0f, 80.0f}, "ui_button_green", "Next Level", 30.0f);
  GameObject& lose = Panel(scene, board, "Lose", "Tray full!", game.LooseUI);
  // Empty in the template; the text depends on the attempt, which is not known while building.
  game.loosePaysText = widgets::Label(scene, lose.transform(), "Line", kCentre, {0.0f, 25.0f}, {400.0f, 80.0f}, "", 24.0f)
                           .RefAs<engine::ui::Text>();
  game.tryAgainButton =
      Button(scene, lose, "BtnTryAgain", {0.0f, -80.0f}, {240.0f, 80.0f}, "ui_button_yellow", "Try Again", 30.0f);

  // Esc presses Back, and waits at the win panel, which pays on its button.
  auto& backKey = Communication::BackKeyOf(panel);
  backKey.SetBack(*game.backButton);
  // Only winUI is registered as modal; LooseUI is left out, so Back stays available from the lose
  // panel.
  backKey.AddModal(*game.winUI);

  board.SetActive(false);  // the hand-over shows it
}

void RegisterAssets(engine::AssetLoader& loader) {
  // The kind name "ThreeTilesLevel" is the key for this decoder, and a request for a level must
  // use the same text. The level is returned in a shared_ptr, the form in which LevelManager keeps
  // it.
  loader.RegisterDecoder<LevelData>("ThreeTilesLevel", [](const std::string& text, const std::string& path) {
    return std::make_shared<LevelData>(ReadLevel(text, path));
  });
}

// A free function, since MakePlug takes the hand-over as a function pointer in its template
// arguments; it only forwards to the member.
void HandOver(LevelManager& game, const Communication::LevelHandOver& handOver) { game.HandOver(handOver); }

}  // namespace

// A const at namespace scope has internal linkage by default. The extern declaration in the
// included header makes this one visible to other files, so that include must stay.
const Communication::GamePlug kThreeTilesPlug = Communication::MakePlug<LevelManager, &HandOver>(&Build, &RegisterAssets);

}  // namespace ThreeTiles
