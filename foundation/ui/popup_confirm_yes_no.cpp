/*
 * Builds the confirmation popup's object tree inside a template and lets callers set its message.
 * The builder links the text to the popup, which SetNoti relies on.
 */
#include "foundation/ui/popup_confirm_yes_no.h"

#include "engine/core/links.h"
#include "engine/log/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/popup_frame.h"

engine::Template PopupConfirmYesNo::MakeTemplate() {
  return engine::Template{
      "PopupConfirmYesNo", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
        PopupFrame frame = BuildPopupFrame(scene, parent, "PopupConfirmYesNo", {460.0f, 300.0f});
        auto& popup = frame.root.AddComponent<PopupConfirmYesNo>();
        LinkPopup(popup, frame);
        engine::GameObject& label = scene.CreateObject("NotiText", &frame.panel.transform());
        auto& rect = label.AddComponent<engine::ui::RectTransform>();
        rect.StretchToParent();
        // Insets from the stretched edges: a panel of 460 by 300 leaves the text 460 - 64 = 396
        // wide and 300 - 104 = 196 high.
        rect.SetOffsetMin({32.0f, 32.0f});
        rect.SetOffsetMax({-32.0f, -72.0f});
        auto& text = label.AddComponent<engine::ui::Text>();
        text.SetFontSize(30.0f);
        text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
        popup.BindText(text);
        AddCloseButton(scene, frame.panel, popup);
        return frame.root;
      }};
}

void PopupConfirmYesNo::BindText(engine::ui::Text& text) { notiText = text.RefAs<engine::ui::Text>(); }

void PopupConfirmYesNo::SetNoti(const std::string& text) {
  // Used without a test, so BindText must have run first.
  notiText->SetText(text);
}

void PopupConfirmYesNo::RequiredLinks(engine::LinkList& links) {
  // Lists notiText among the required links because SetNoti cannot work without it.
  links.Add("notiText", notiText);
}
