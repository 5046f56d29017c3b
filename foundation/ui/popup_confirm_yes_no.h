#pragma once
// A yes-or-no question window. Nothing in the game opens it yet.
#include <string>

#include "engine/core/ref.h"
#include "foundation/ui/popup.h"

namespace engine {
struct Template;
}
namespace engine::ui {
class Text;
}

class PopupConfirmYesNo : public Popup {
 public:
  // The template registered as "PopupConfirmYesNo": a panel with the question "NotiText" and a
  // close control.
  static engine::Template MakeTemplate();
  void RequiredLinks(engine::LinkList& links) override;

  void SetNoti(const std::string& text);
  void InitUI() {}

  void BindText(engine::ui::Text& text);

 private:
  engine::Ref<engine::ui::Text> notiText;
};
