#pragma once
// The stat details window: every stat of the hero's current set, one line each, following the
// hero's changes while it exists.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "foundation/ui/popup.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class UserData;

class DetailManager : public Popup {
 public:
  static engine::Template MakeTemplate();
  void RequiredLinks(engine::LinkList& links) override;
  static constexpr int kStatLineCount = 19;  // one per stat kind

  std::vector<engine::Ref<engine::ui::Text>> Liststats;
  engine::Ref<engine::ui::Button> btnExit;
  UserData* userData = nullptr;

  void UpdateUI();
  void OnCharacterValueChange() { UpdateUI(); }
  void Close() { Disappear(); }

 protected:
  void Start() override;
};
