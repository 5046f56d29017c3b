/*
 * Builds the stat details window and fills it from the user's record. MakeTemplate creates the
 * frame and a fixed column of text lines, whose links it stores in the popup. Start wires the
 * close button, keeps a pointer to the record and subscribes to the hero's change event, so each
 * later change runs UpdateUI again. Until Start has set that pointer, UpdateUI does nothing.
 */
#include "home/detail_manager.h"

#include <string>

#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/popup_frame.h"
#include "foundation/ui/ui_widgets.h"

namespace ui = engine::ui;

engine::Template DetailManager::MakeTemplate() {
  return engine::Template{"DetailManager", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
    PopupFrame frame = BuildPopupFrame(scene, parent, "DetailManager", {460.0f, 820.0f});
    engine::Transform& panel = frame.panel.transform();
    widgets::Label(scene, panel, "Title", {0.5f, 1.0f}, {0.0f, -26.0f}, {400.0f, 50.0f}, "Hero Stats", 34.0f, true);
    engine::GameObject& list = widgets::Element(scene, panel, "Stats", {0.5f, 1.0f}, {0.0f, -88.0f}, {400.0f, 720.0f});
    auto& column = list.AddComponent<ui::VerticalLayoutGroup>();
    column.spacing = 2.0f;
    auto& popup = frame.root.AddComponent<DetailManager>();
    LinkPopup(popup, frame);
    for (int i = 0; i < kStatLineCount; ++i) {
      engine::GameObject& line = scene.CreateObject("Stat" + std::to_string(i), &list.transform());
      line.AddComponent<ui::RectTransform>().SetSizeDelta({400.0f, 37.0f});
      auto& text = widgets::AddLabel(line, "", 22.0f);
      text.SetAlignment(ui::TextAnchor::MiddleLeft);
      text.SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
      // Creation order is display order: the line at index i later shows the entry at index i of
      // the hero's attributes.
      popup.Liststats.push_back(text.RefAs<ui::Text>());
    }
    // The button comes without a click handler; Start subscribes the one that closes the window.
    popup.btnExit = AddUnwiredCloseButton(scene, frame.panel).RefAs<ui::Button>();
    return frame.root;
  }};
}

void DetailManager::Start() {
  btnExit->onClick.Subscribe(*this, [this] { Close(); });  // also on an inert window
  auto& data = Singleton<UserDataManager>::Instance();
  if (!data.IsLoaded()) {
    engine::LogError("DetailManager: opened before the record was loaded; the stats stay empty");
    return;
  }
  // Set only once the record is loaded, so a non-null pointer is what tells UpdateUI that there is
  // something to show.
  userData = &data.GetUserData();
  userData->Character.OnValueChange.Subscribe(this, &DetailManager::OnCharacterValueChange);
  UpdateUI();
}

void DetailManager::UpdateUI() {
  if (!userData) return;
  const auto& entries = userData->Character.CurrentAttribute().Data();
  // Lines past the set are emptied, so a shorter set leaves nothing stale behind.
  for (size_t i = 0; i < Liststats.size(); ++i) {
    ui::Text* line = Liststats[i].Get();
    if (i < entries.size()) line->SetText(entries[i].GetText(entries[i].attributeID == IAttribute::MSPEED));
    else line->SetText("");
  }
}

void DetailManager::RequiredLinks(engine::LinkList& links) {
  links.Add("Liststats", Liststats);
  links.Add("btnExit", btnExit);
}
