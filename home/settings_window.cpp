// The settings window's layout: the name row, the three switches, the two links and the name
// panel over them.
#include "engine/assets/asset_loader.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/ui/popup_frame.h"
#include "foundation/ui/ui_widgets.h"
#include "home/settings_links.h"
#include "home/settings_manager.h"

namespace ui = engine::ui;
using engine::Vector2;

namespace {

// Anchor at the middle of the parent's top edge. Offsets from it go down as y falls, so a row at
// -90 sits 90 units below the top.
constexpr Vector2 kTop{0.5f, 1.0f};

// Hands back both components of a switch, because the popup keeps the button for presses and the
// image for swapping sprites. These are plain references, so the caller turns them into Refs
// straight away.
struct SwitchParts {
  ui::Button& button;
  ui::Image& image;
};

// Builds a row with its caption at the left and the switch at the right; the caption's 240 and the
// switch's 150 units fit in the row's 440.
SwitchParts SwitchRow(engine::Scene& scene, engine::Transform& panel, const char* name, const char* caption, float y) {
  engine::GameObject& row = widgets::Element(scene, panel, name, kTop, {0.0f, y}, {440.0f, 80.0f});
  widgets::Label(scene, row.transform(), "Caption", {0.0f, 0.5f}, {0.0f, 0.0f}, {240.0f, 60.0f}, caption, 30.0f, true)
      .SetAlignment(ui::TextAnchor::MiddleLeft);
  engine::GameObject& toggle = widgets::Element(scene, row.transform(), "Button", {1.0f, 0.5f}, {0.0f, 0.0f}, {150.0f, 64.0f});
  // Every switch is built as off. SettingManager::Start then repaints music and sound from the
  // record, while vibration keeps this sprite, which matches its initial false flag.
  auto& image = widgets::AddImage(toggle, SettingManager::kInactiveSprite);
  auto& button = toggle.AddComponent<ui::Button>();
  button.SetTargetGraphic(&image);
  return {button, image};
}

}  // namespace

// The template holds a function that builds a whole window under the given parent and returns its
// root. Every Ref that Start subscribes through must be filled in here, or Start has no button to
// reach.
engine::Template SettingManager::MakeTemplate() {
  return engine::Template{"SettingManager", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
    PopupFrame frame = BuildPopupFrame(scene, parent, "SettingManager", {520.0f, 800.0f});
    auto& popup = frame.root.AddComponent<SettingManager>();
    LinkPopup(popup, frame);
    // A failed load yields empty addresses, so the window is still built and only its two link
    // buttons have nothing to open.
    const SettingsLinks links = LoadSettingsLinks(scene.engine().Get<engine::AssetLoader>());
    popup.policyUrl = links.policyUrl;
    popup.termsUrl = links.termsUrl;
    engine::Transform& panel = frame.panel.transform();

    widgets::Label(scene, panel, "Title", kTop, {0.0f, -14.0f}, {400.0f, 50.0f}, "Settings", 38.0f, true);
    popup.btnExit = widgets::TextButton(scene, panel, "BtnExit", {1.0f, 1.0f}, {-12.0f, -12.0f}, {60.0f, 60.0f},
                                        "ui_close", "", 30.0f)
                        .RefAs<ui::Button>();

    engine::GameObject& nameRow = widgets::Element(scene, panel, "NameRow", kTop, {0.0f, -90.0f}, {440.0f, 70.0f});
    // The background is only for show; as a raycast target it could take presses meant for other
    // controls.
    widgets::AddImage(nameRow, "settings_name_back").SetRaycastTarget(false);
    // "Player" stays visible when the record has no name, because Start replaces the text only if
    // one is stored.
    auto& nameLabel = widgets::Label(scene, nameRow.transform(), "Name", {0.0f, 0.5f}, {16.0f, 0.0f}, {260.0f, 56.0f},
                                     "Player", 22.0f, true);  // a name of the full length fits on two lines
    nameLabel.SetAlignment(ui::TextAnchor::MiddleLeft);
    nameLabel.SetRichText(false);  // a typed name is shown as typed, never as markup
    popup.name = nameLabel.RefAs<ui::Text>();
    popup.btnChangeName = widgets::TextButton(scene, nameRow.transform(), "BtnChangeName", {1.0f, 0.5f}, {-8.0f, 0.0f},
                                              {140.0f, 56.0f}, "ui_button_green", "Change", 24.0f)
                              .RefAs<ui::Button>();

    // The three rows step down by 90 units and are 80 high, which leaves a gap of 10 between them.
    // A taller row needs a larger step, and the links below must move with it.
    SwitchParts musicParts = SwitchRow(scene, panel, "Music", "Music", -180.0f);
    popup.musicButton = musicParts.button.RefAs<ui::Button>();
    popup.music = musicParts.image.RefAs<ui::Image>();
    SwitchParts soundParts = SwitchRow(scene, panel, "Sound", "Sound", -270.0f);
    popup.soundButton = soundParts.button.RefAs<ui::Button>();
    popup.sound = soundParts.image.RefAs<ui::Image>();
    SwitchParts vibrateParts = SwitchRow(scene, panel, "Vibrate", "Vibrate", -360.0f);
    popup.vibrateButton = vibrateParts.button.RefAs<ui::Button>();
    popup.vibrate = vibrateParts.image.RefAs<ui::Image>();

    // Links and actions; the editor binds these, so they are wired here rather than at start.
    ui::Button& policy = widgets::TextButton(scene, panel, "BtnPolicy", kTop, {-112.0f, -470.0f}, {210.0f, 70.0f},
                                             "ui_button_gray", "Privacy Policy", 22.0f);
    // The two link buttons are 224 units apart and 210 wide, so they leave a gap of 14 and span
    // 434 together, the width of the Restore button below.
    ui::Button& terms = widgets::TextButton(scene, panel, "BtnTerms", kTop, {112.0f, -470.0f}, {210.0f, 70.0f},
                                            "ui_button_gray", "Terms of Use", 22.0f);
    popup.restore = widgets::TextButton(scene, panel, "BtnRestore", kTop, {0.0f, -560.0f}, {434.0f, 70.0f},
                                        "ui_button_gray", "Restore Purchases", 24.0f)
                        .RefAs<ui::Button>();
    ui::Button& apply = widgets::TextButton(scene, panel, "BtnApply", {0.5f, 0.0f}, {0.0f, 30.0f}, {260.0f, 84.0f},
                                            "ui_button_green", "Apply", 32.0f);
    // Here popup is itself a reference to the component, so capturing it by reference reaches the
    // component and not a local variable that ends with this function.
    policy.onClick.Subscribe(popup, [&popup] { popup.Policy(); });
    terms.onClick.Subscribe(popup, [&popup] { popup.TermOfUse(); });
    apply.onClick.Subscribe(popup, [&popup] { popup.Apply(); });
    popup.restore->onClick.Subscribe(popup, [&popup] { popup.Restore(); });

    // The name panel, over the rest of the window while it is shown.
    engine::GameObject& namePanel = widgets::Stretched(scene, panel, "PopupChangeName");
    // Unlike the name row's background, this image stays a raycast target, so that presses beside
    // the box do not reach the window's buttons underneath.
    widgets::AddImage(namePanel, "ui_blocker");
    engine::GameObject& box = widgets::Element(scene, namePanel.transform(), "Box", {0.5f, 0.5f}, {0.0f, 0.0f}, {460.0f, 300.0f});
    widgets::AddImage(box, "settings_name_box");
    widgets::Label(scene, box.transform(), "Title", kTop, {0.0f, -14.0f}, {400.0f, 44.0f}, "Change Name", 30.0f, true);
    engine::GameObject& inputObject = widgets::Element(scene, box.transform(), "InputField", kTop, {0.0f, -80.0f}, {400.0f, 70.0f});
    widgets::AddImage(inputObject, "ui_input");
    auto& field = inputObject.AddComponent<ui::InputField>();
    auto& typed = widgets::Label(scene, inputObject.transform(), "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {380.0f, 60.0f}, "", 28.0f);
    // Rich text is off here as on the name label, so the player sees the same characters while
    // typing as after confirming.
    typed.SetRichText(false);
    typed.SetColor(engine::Color::FromBytes(28, 36, 56));
    field.SetTextComponent(&typed);
    auto& hint = widgets::Label(scene, inputObject.transform(), "Placeholder", {0.5f, 0.5f}, {0.0f, 0.0f}, {380.0f, 60.0f},
                                "Enter a name", 26.0f);
    hint.SetColor(engine::Color::FromBytes(150, 160, 180));
    field.SetPlaceholder(&hint);
    // The name label is sized for this length, so raising the limit means checking that a full
    // name still fits there.
    field.SetCharacterLimit(kNameCharacterLimit);
    popup.inputField = field.RefAs<ui::InputField>();
    popup.btnConfirmChangename = widgets::TextButton(scene, box.transform(), "BtnConfirm", {0.5f, 0.0f}, {100.0f, 24.0f},
                                                     {180.0f, 72.0f}, "ui_button_green", "Confirm", 28.0f)
                                     .RefAs<ui::Button>();
    // Cancelling only hides the panel. The button needs no field in the popup, since nothing
    // refers to it after this wiring.
    ui::Button& cancel = widgets::TextButton(scene, box.transform(), "BtnClose", {0.5f, 0.0f}, {-100.0f, 24.0f},
                                             {180.0f, 72.0f}, "ui_button_gray", "Close", 28.0f);
    cancel.onClick.Subscribe(popup, [&popup] { popup.CloseChangeName(); });
    // The panel starts hidden because Back checks whether it is active: left showing, it would
    // cover the window and take the first Back press.
    namePanel.SetActive(false);
    popup.popupChangeName = namePanel.ref();
    return frame.root;
  }};
}
