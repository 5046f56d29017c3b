// The auto-attack window's layout: the three filter drop-downs, the hit count as a slider and a
// typed number, and Start.
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/ui/popup_frame.h"
#include "foundation/ui/ui_widgets.h"
#include "home/auto_manager.h"

namespace ui = engine::ui;
using engine::Vector2;

namespace {

constexpr Vector2 kTop{0.5f, 1.0f};

// Puts the caption at the left edge and the drop-down at the right; 200 and 250 of the 460 width
// leave 10 between them. The drop-down is returned for MakeTemplate to fill in the window's link.
ui::Dropdown& FilterRow(engine::Scene& scene, engine::Transform& panel, const char* name, const char* caption, float y) {
  engine::GameObject& row = widgets::Element(scene, panel, name, kTop, {0.0f, y}, {460.0f, 64.0f});
  widgets::Label(scene, row.transform(), "Caption", {0.0f, 0.5f}, {0.0f, 0.0f}, {200.0f, 56.0f}, caption, 22.0f, true)
      .SetAlignment(ui::TextAnchor::MiddleLeft);
  return widgets::DropdownBox(scene, row.transform(), "Dropdown", {1.0f, 0.5f}, {0.0f, 0.0f}, {250.0f, 56.0f}, 22.0f);
}

}  // namespace

// Builds the controls first and then adds the component and links them to it. No options or
// handlers are set here: AutoManager does both in Start, once the links are in place.
engine::Template AutoManager::MakeTemplate() {
  return engine::Template{"AutoManager", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
    PopupFrame frame = BuildPopupFrame(scene, parent, "AutoManager", {520.0f, 660.0f});
    engine::Transform& panel = frame.panel.transform();
    widgets::Label(scene, panel, "Title", kTop, {0.0f, -28.0f}, {400.0f, 50.0f}, "Auto Attack", 34.0f, true);
    widgets::Label(scene, panel, "FilterCaption", kTop, {0.0f, -86.0f}, {460.0f, 40.0f}, "Keep new gear that is", 24.0f)
        .SetColor(engine::Color::FromBytes(190, 200, 220));
    ui::Dropdown& rarity = FilterRow(scene, panel, "Rarity", "Rarity at least", -134.0f);
    // Rows are 76 apart and 64 high, which leaves 12 between them.
    ui::Dropdown& attack = FilterRow(scene, panel, "AttackStat", "Attack stat", -210.0f);
    ui::Dropdown& defence = FilterRow(scene, panel, "DefenceStat", "Defence stat", -286.0f);

    widgets::Label(scene, panel, "HitsCaption", kTop, {0.0f, -370.0f}, {460.0f, 40.0f}, "Hits (1 food each)", 26.0f, true);
    ui::Slider& amount = widgets::DragSlider(scene, panel, "Amount", kTop, {-60.0f, -436.0f}, {300.0f, 26.0f});
    amount.SetWholeNumbers(true);
    amount.SetMinValue(static_cast<float>(kMinHits));
    // The range is a single value, 1 to 1, until AutoManager raises the maximum to the food owned.
    // Without a loaded record it stays that way.
    amount.SetMaxValue(static_cast<float>(kMinHits));
    amount.SetValueWithoutNotify(static_cast<float>(kMinHits));

    // The box spans x 120 to 230 and the slider ends at 90, so 30 stays free between them. Their
    // different y values bring the middles of both to about -450.
    engine::GameObject& inputObject = widgets::Element(scene, panel, "InputAmount", kTop, {175.0f, -422.0f}, {110.0f, 56.0f});
    widgets::AddImage(inputObject, "ui_input");
    auto& field = inputObject.AddComponent<ui::InputField>();
    auto& typed = widgets::Label(scene, inputObject.transform(), "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 50.0f}, "", 26.0f);
    typed.SetColor(engine::Color::FromBytes(28, 36, 56));
    // The field shows what is typed through this label, so the label has to exist before it is
    // linked.
    field.SetTextComponent(&typed);
    field.SetContentType(ui::InputField::ContentType::IntegerNumber);
    // Nine characters allow at most 999999999, which fits a 32-bit int.
    field.SetCharacterLimit(9);

    ui::Button& start = widgets::TextButton(scene, panel, "BtnStart", {0.5f, 0.0f}, {0.0f, 36.0f}, {300.0f, 86.0f},
                                            "ui_button_green", "START", 34.0f);

    auto& popup = frame.root.AddComponent<AutoManager>();
    LinkPopup(popup, frame);
    // The close button comes without a handler because Start subscribes Close to it, even when the
    // rest of the window stays inert.
    popup.btnExit = AddUnwiredCloseButton(scene, frame.panel).RefAs<ui::Button>();
    popup.btnStart = start.RefAs<ui::Button>();
    popup.rarity = rarity.RefAs<ui::Dropdown>();
    popup.specStat11 = attack.RefAs<ui::Dropdown>();
    popup.specStat12 = defence.RefAs<ui::Dropdown>();
    popup.ammout = amount.RefAs<ui::Slider>();
    popup.inputAmnout = field.RefAs<ui::InputField>();
    return frame.root;
  }};
}
