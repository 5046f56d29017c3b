// The dummy upgrade window's layout: the two levels with their tier weights side by side, the
// time and the cost, Upgrade, and the speed-up panel shown while an upgrade runs.
#include <string>

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/popup_frame.h"
#include "foundation/ui/ui_widgets.h"
#include "home/upgrade_manager.h"

namespace ui = engine::ui;
using engine::Vector2;

namespace {

// Anchor at the middle of the parent's top edge, which is why the offsets used with it have a
// negative y to go down.
constexpr Vector2 kTop{0.5f, 1.0f};
// Row i of the table shows entry i, so the order here must match the order of the tier weights.
// Raising kTierCount without adding a name leaves a null pointer in the array.
constexpr const char* kTierNames[UpgradeManager::kTierCount] = {"Common", "Rare", "Epic", "Legendary", "Mythical", "Ultimate"};

// Makes one weight cell with no text yet. The reference it returns lets the caller store a handle,
// through which the number can be filled in later.
ui::Text& RateLabel(engine::Scene& scene, engine::Transform& parent, const std::string& name, float x, float y) {
  auto& label = widgets::Label(scene, parent, name, kTop, {x, y}, {130.0f, 36.0f}, "", 24.0f, true);
  label.SetColor(engine::Color::FromBytes(152, 255, 253));
  return label;
}

}  // namespace

// The lambda captures nothing, so each instantiation builds its own window from scratch. It
// creates the widgets and stores handles to them in the component's fields; it attaches no click
// handlers and fills in no levels, weights or prices.
engine::Template UpgradeManager::MakeTemplate() {
  return engine::Template{"UpgradeManager", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
    PopupFrame frame = BuildPopupFrame(scene, parent, "UpgradeManager", {540.0f, 780.0f});
    engine::Transform& panel = frame.panel.transform();
    // The component sits on the frame's root, while the widgets hang under its panel. It must
    // exist before the widgets are made, because their handles are written straight into its
    // fields.
    auto& popup = frame.root.AddComponent<UpgradeManager>();
    LinkPopup(popup, frame);
    widgets::Label(scene, panel, "Title", kTop, {0.0f, -26.0f}, {420.0f, 50.0f}, "Upgrade Dummy", 34.0f, true);

    // The two levels' weights: a tier per row, now on the left, next on the right.
    engine::GameObject& rates = widgets::Element(scene, panel, "Rates", kTop, {0.0f, -90.0f}, {500.0f, 320.0f});
    widgets::AddImage(rates, "ui_panel_dark").SetRaycastTarget(false);
    engine::Transform& table = rates.transform();
    // Sized with room to spare: in a smaller window the glyphs measure wider, and a title that
    // wrapped there would lose its number below the label.
    popup.curentDummyLevel =
        widgets::Label(scene, table, "CurrentLevel", kTop, {-80.0f, -14.0f}, {220.0f, 40.0f}, "", 22.0f, true).RefAs<ui::Text>();
    popup.nextDummyLevel =
        widgets::Label(scene, table, "NextLevel", kTop, {150.0f, -14.0f}, {220.0f, 40.0f}, "", 22.0f, true).RefAs<ui::Text>();
    // Each pass appends one entry to both rate lists, so index i means the same tier in
    // currentLevelRate, in nextLevelRate and in kTierNames.
    for (int i = 0; i < kTierCount; ++i) {
      // Rows are 42 apart and labels 36 high, leaving a gap of 6: the first row is at -62 and the
      // sixth, i = 5, at -272.
      const float y = -62.0f - 42.0f * static_cast<float>(i);
      // Object names count differently within a row: the tier label starts at "Tier1", while the
      // rates and arrow start at "CurrentRate0", "NextRate0" and "Arrow0".
      widgets::Label(scene, table, std::string("Tier") + std::to_string(i + 1), kTop, {-168.0f, y}, {140.0f, 36.0f},
                     kTierNames[i], 22.0f)
          .SetAlignment(ui::TextAnchor::MiddleLeft);
      popup.currentLevelRate.push_back(RateLabel(scene, table, "CurrentRate" + std::to_string(i), -20.0f, y).RefAs<ui::Text>());
      widgets::Label(scene, table, "Arrow" + std::to_string(i), kTop, {70.0f, y}, {40.0f, 36.0f}, "→", 22.0f);
      popup.nextLevelRate.push_back(RateLabel(scene, table, "NextRate" + std::to_string(i), 160.0f, y).RefAs<ui::Text>());
    }

    // Time and cost.
    popup.timeTitle =
        widgets::Label(scene, panel, "TimeTitle", kTop, {-90.0f, -420.0f}, {220.0f, 44.0f}, "", 26.0f).RefAs<ui::Text>();
    auto& countdown = widgets::Label(scene, panel, "DelayCountTime", kTop, {110.0f, -420.0f}, {200.0f, 44.0f}, "", 30.0f, true);
    countdown.SetColor(engine::Color::FromBytes(255, 214, 90));
    popup.delayCountTime = countdown.RefAs<ui::Text>();
    // The coin icon sits on the cost label, so the two are shown and hidden together.
    auto& costText = widgets::Label(scene, panel, "CoinRequirement", kTop, {24.0f, -480.0f}, {200.0f, 46.0f}, "", 28.0f, true);
    costText.SetAlignment(ui::TextAnchor::MiddleLeft);
    widgets::AddImage(widgets::Element(scene, costText.transform(), "Icon", {0.0f, 0.5f}, {-52.0f, 0.0f}, {46.0f, 46.0f}),
                      "icon_gold")
        .SetRaycastTarget(false);
    popup.coinRequirement = costText.RefAs<ui::Text>();
    // This button and the speed-up panel below are both anchored at the bottom centre and cover
    // the same area, so only one of them should be active at a time.
    popup.btnStartUpgrade = widgets::TextButton(scene, panel, "BtnStartUpgrade", {0.5f, 0.0f}, {0.0f, 40.0f}, {300.0f, 86.0f},
                                                "ui_button_green", "UPGRADE", 34.0f)
                                .RefAs<ui::Button>();

    // Shown while an upgrade runs.
    engine::GameObject& speed = widgets::Element(scene, panel, "SpeedPopup", {0.5f, 0.0f}, {0.0f, 24.0f}, {500.0f, 230.0f});
    widgets::AddImage(speed, "ui_panel_dark").SetRaycastTarget(false);
    widgets::Label(scene, speed.transform(), "Caption", kTop, {0.0f, -12.0f}, {400.0f, 40.0f}, "Speed up", 28.0f, true);
    popup.btnWachtAds = widgets::TextButton(scene, speed.transform(), "BtnWatchAds", {0.0f, 0.0f}, {24.0f, 24.0f},
                                            {210.0f, 120.0f}, "ui_button_yellow", "Watch ad", 28.0f)
                            .RefAs<ui::Button>();
    // The button's own text is left empty because its caption, icon and cost are separate
    // children, placed around its face.
    ui::Button& useItem = widgets::TextButton(scene, speed.transform(), "BtnUseItem", {1.0f, 0.0f}, {-24.0f, 24.0f},
                                              {210.0f, 120.0f}, "ui_button", "", 28.0f);
    widgets::Label(scene, useItem.transform(), "Caption", kTop, {0.0f, -8.0f}, {200.0f, 40.0f}, "Use item", 26.0f, true);
    widgets::AddImage(widgets::Element(scene, useItem.transform(), "Icon", {0.0f, 0.0f}, {20.0f, 14.0f}, {50.0f, 50.0f}),
                      "icon_stone")
        .SetRaycastTarget(false);
    popup.speedUpItem = widgets::Label(scene, useItem.transform(), "Cost", {1.0f, 0.0f}, {-12.0f, 16.0f}, {120.0f, 46.0f}, "",
                                       26.0f, true)
                            .RefAs<ui::Text>();
    popup.btnUseItem = useItem.RefAs<ui::Button>();
    // The panel is switched off only after it is complete, so the handles to its buttons and cost
    // label are set even while it is hidden.
    speed.SetActive(false);
    popup.speedPopup = speed.ref();

    popup.btnExit = AddUnwiredCloseButton(scene, frame.panel).RefAs<ui::Button>();
    return frame.root;
  }};
}
