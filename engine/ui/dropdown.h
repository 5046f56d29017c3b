#pragma once
// A drop-down list: a click opens a list of its options over everything on its canvas ("Dropdown
// List", with one "Item <i>: <text>" per option and a full-screen "Blocker" behind it); a click on
// an item chooses it, a click elsewhere closes the list. The caption label shows the chosen option.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    const render::Sprite* image = nullptr;
  };

  Event<int> onValueChanged;
  std::vector<OptionData> options;
  float itemHeight = 40.0f;  // canvas units
  float itemFontSize = 20.0f;

  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  int value() const { return value_; }
  // Clamped to the options; raises onValueChanged only on a change.
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void RefreshShownValue();

  Text* captionText() const;
  void SetCaptionText(Text* text);

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  GameObject* listObject() const { return list_.Get(); }

  void OnPointerClick(PointerEventData& data) override;
  // Called by the list's items.
  void OnItemChosen(int index);

 protected:
  void OnDisable() override;

 private:
  void Set(int v, bool notify);

  int value_ = 0;
  Ref<Component> caption_;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace engine::ui
