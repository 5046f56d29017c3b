/*
 * Packages the shop window as a template whose builder runs each time an instance is made, with
 * the scene and parent given at that moment. The builder makes the frame, attaches and links the
 * popup component, and then adds fixed widgets to the panel. The content is set entirely here, and
 * closing goes through the handler that AddCloseButton wires.
 */
#include "foundation/ui/popup_shop.h"

#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/popup_frame.h"

engine::Template PopupShop::MakeTemplate() {
  return engine::Template{"PopupShop", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                            PopupFrame frame = BuildPopupFrame(scene, parent, "PopupShop", {480.0f, 720.0f});
                            auto& popup = frame.root.AddComponent<PopupShop>();
                            LinkPopup(popup, frame);
                            engine::GameObject& title = scene.CreateObject("Title", &frame.panel.transform());
                            auto& rect = title.AddComponent<engine::ui::RectTransform>();
                            // The anchors span the panel's top edge, so a width delta of 0 means
                            // the full panel width. With the pivot on the top edge, the title
                            // covers the strip from 16 to 96 units below the panel's top.
                            rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
                            rect.SetPivot({0.5f, 1.0f});
                            rect.SetSizeDelta({0.0f, 80.0f});
                            rect.SetAnchoredPosition({0.0f, -16.0f});
                            auto& text = title.AddComponent<engine::ui::Text>();
                            text.SetText("Shop");
                            text.SetFontSize(40.0f);
                            text.SetBold(true);
                            text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);

                            engine::GameObject& picture = scene.CreateObject("Empty", &frame.panel.transform());
                            auto& pictureRect = picture.AddComponent<engine::ui::RectTransform>();
                            pictureRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                            pictureRect.SetSizeDelta({180.0f, 180.0f});
                            // Measured from the panel's centre, the picture spans -30 to 150 in
                            // height and the message below spans -120 to -60, which leaves 30
                            // units between them.
                            pictureRect.SetAnchoredPosition({0.0f, 60.0f});
                            picture.AddComponent<engine::ui::Image>().SetSprite("icon_shop");
                            engine::GameObject& message = scene.CreateObject("Message", &frame.panel.transform());
                            auto& messageRect = message.AddComponent<engine::ui::RectTransform>();
                            messageRect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
                            // With anchors at both sides the width is relative: 480 - 48 = 432, a
                            // margin of 24 on each side.
                            messageRect.SetSizeDelta({-48.0f, 60.0f});
                            messageRect.SetAnchoredPosition({0.0f, -90.0f});
                            auto& line = message.AddComponent<engine::ui::Text>();
                            line.SetText(kNoOffersText);
                            line.SetFontSize(28.0f);
                            line.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
                            // Added last so that it lies in front of the title, whose full-width
                            // box reaches under the button's corner.
                            AddCloseButton(scene, frame.panel, popup);
                            return frame.root;
                          }};
}
