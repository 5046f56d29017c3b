// The ascension window's layout: the level now and next with four stats each, the two missions
// (description, reward, progress, Claim and Go), the experience bar and Ascend.
#include <string>

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/ui/popup_frame.h"
#include "foundation/ui/ui_widgets.h"
#include "home/popup_ascend.h"
#include "home/reward_item.h"

namespace ui = engine::ui;
using engine::Vector2;

namespace {

// Anchor at the middle of the top edge: x counts from the centre line, and y is negative going
// down.
constexpr Vector2 kTop{0.5f, 1.0f};

// Builds one level column and hands its texts back through the two reference parameters. Lines are
// appended from top to bottom, so with an empty list on entry lines[i] is stat line i. All the
// texts start empty.
void StatColumn(engine::Scene& scene, engine::Transform& panel, const char* name, float x,
                engine::Ref<ui::Text>& level, std::vector<engine::Ref<ui::Text>>& lines) {
  engine::GameObject& column = widgets::Element(scene, panel, name, kTop, {x, -76.0f}, {230.0f, 196.0f});
  widgets::AddImage(column, "ui_panel_dark").SetRaycastTarget(false);
  auto& title = widgets::Label(scene, column.transform(), "Level", kTop, {0.0f, -8.0f}, {210.0f, 40.0f}, "", 28.0f, true);
  title.SetColor(engine::Color::FromBytes(255, 214, 90));
  level = title.RefAs<ui::Text>();
  for (int i = 0; i < PopupAscend::kStatLineCount; ++i) {
    auto& line = widgets::Label(scene, column.transform(), "Stat" + std::to_string(i), kTop, {0.0f, -50.0f - 36.0f * static_cast<float>(i)},
                                {210.0f, 36.0f}, "", 20.0f);
    // A stat too long for the 210 width runs on past the edge instead of wrapping onto the line
    // below.
    line.SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
    lines.push_back(line.RefAs<ui::Text>());
  }
}

// Builds one mission box and returns references to the parts that change later. The description is
// empty and neither button gets a click handler here.
PopupAscend::Mission MissionPanel(engine::Scene& scene, engine::Transform& panel, const char* name, float y) {
  PopupAscend::Mission mission;
  engine::GameObject& box = widgets::Element(scene, panel, name, kTop, {0.0f, y}, {500.0f, 170.0f});
  mission.questBg = widgets::AddImage(box, "ascend_mission_bg").RefAs<ui::Image>();
  mission.questBg->SetRaycastTarget(false);
  engine::GameObject& banner = widgets::Element(scene, box.transform(), "Banner", {0.0f, 1.0f}, {0.0f, 0.0f}, {500.0f, 50.0f});
  mission.questBanner = widgets::AddImage(banner, "ascend_mission_banner").RefAs<ui::Image>();
  mission.questBanner->SetRaycastTarget(false);
  mission.questDescription = widgets::Label(scene, banner.transform(), "Description", {0.5f, 0.5f}, {0.0f, 0.0f},
                                            {480.0f, 44.0f}, "", 24.0f, true)
                                 .RefAs<ui::Text>();
  // Every reward a claim pays, as cells of 0.8 under the progress bar: two or three fit.
  engine::GameObject& rewards = widgets::Element(scene, box.transform(), "RewardGroup", {0.0f, 0.0f}, {12.0f, 6.0f}, {420.0f, 110.0f});
  // Scaling turns the 420 by 110 group into 336 by 88. From its corner at (12, 6) it then ends at
  // x 348, where the Claim button begins (500 - 12 - 140), and at y 94, under the bar at 98. A
  // larger scale would run into both.
  rewards.GetComponent<ui::RectTransform>()->SetLocalScale({0.8f, 0.8f, 1.0f});
  auto& row = rewards.AddComponent<ui::HorizontalLayoutGroup>();
  row.spacing = 8.0f;
  row.childAlignment = ui::TextAnchor::MiddleLeft;
  mission.rewardGroup = rewards.ref();
  mission.questProcess = widgets::Bar(scene, box.transform(), "Process", {0.0f, 0.0f}, {12.0f, 98.0f}, {320.0f, 18.0f}).RefAs<ui::Slider>();
  mission.questReward = widgets::TextButton(scene, box.transform(), "BtnClaim", {1.0f, 0.0f}, {-12.0f, 62.0f}, {140.0f, 56.0f},
                                            "ui_button_green", "Claim", 26.0f)
                            .RefAs<ui::Button>();
  // Go fills 8 to 56 from the bottom and Claim 62 to 118, which leaves 6 between the two buttons.
  mission.goTo = widgets::TextButton(scene, box.transform(), "BtnGoTo", {1.0f, 0.0f}, {-12.0f, 8.0f}, {140.0f, 48.0f},
                                     "ui_button", "Go", 24.0f)
                     .RefAs<ui::Button>();
  return mission;
}

}  // namespace

// The builder captures nothing and works only on the scene and parent it is given, so the template
// holds no tie to an existing window.
engine::Template PopupAscend::MakeTemplate() {
  return engine::Template{"PopupAscend", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
    PopupFrame frame = BuildPopupFrame(scene, parent, "PopupAscend", {540.0f, 860.0f});
    engine::Transform& panel = frame.panel.transform();
    // The component is added before the contents because StatColumn and the lines after it write
    // straight into its fields.
    auto& popup = frame.root.AddComponent<PopupAscend>();
    LinkPopup(popup, frame);
    widgets::Label(scene, panel, "Title", kTop, {0.0f, -24.0f}, {400.0f, 50.0f}, "Ascension", 34.0f, true);
    StatColumn(scene, panel, "Current", -126.0f, popup.currentLevel, popup.currentStats);
    widgets::Label(scene, panel, "Arrow", kTop, {0.0f, -160.0f}, {30.0f, 40.0f}, "→", 30.0f, true);
    // At 126 either side of the centre, columns 230 wide have their inner edges at -11 and 11; the
    // arrow sits over that gap of 22.
    StatColumn(scene, panel, "Next", 126.0f, popup.nextLevel, popup.nextLevelStats);
    popup.mission1 = MissionPanel(scene, panel, "Mission1", -284.0f);
    // The first box ends at -284 - 170 = -454, so this one starts 10 below it and ends at -634,
    // above the experience row at -648. A taller box means moving everything beneath it.
    popup.mission2 = MissionPanel(scene, panel, "Mission2", -464.0f);

    widgets::Label(scene, panel, "ExpCaption", kTop, {-150.0f, -648.0f}, {160.0f, 40.0f}, "Experience", 24.0f, true);
    // The bar starts 8 lower than its caption because it is 24 high against 40; both are centred
    // on -668.
    popup.expBar = widgets::Bar(scene, panel, "ExpBar", kTop, {40.0f, -656.0f}, {220.0f, 24.0f}, "ui_bar_fill_blue").RefAs<ui::Slider>();
    popup.requiredExp = widgets::Label(scene, panel, "RequiredExp", kTop, {200.0f, -648.0f}, {110.0f, 40.0f}, "", 22.0f).RefAs<ui::Text>();
    popup.upgradeBtn = widgets::TextButton(scene, panel, "BtnAscend", {0.5f, 0.0f}, {0.0f, 28.0f}, {300.0f, 80.0f},
                                           "ui_button_yellow", "ASCEND", 34.0f)
                           .RefAs<ui::Button>();
    // Only the template for a reward cell is stored; the reward groups are still empty when the
    // window is built.
    popup.rewardPrefab = RewardItem::MakeTemplate();
    AddCloseButton(scene, frame.panel, popup);
    return frame.root;
  }};
}
