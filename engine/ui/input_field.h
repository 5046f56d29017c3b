#pragma once
// A one-line text entry. A click focuses it; while focused, the frame's typing is taken in the
// order it came: text is appended, each Backspace (a held one's repeats too) removes the last
// character and Return ends the edit, as does a press anywhere else. onValueChanged follows every
// change (once a frame), onEndEdit comes when editing ends.
// The integer content type takes digits and a leading minus only; the character limit counts
// characters (not bytes), 0 meaning none.
#include <string>

#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
 public:
  enum class ContentType { Standard, IntegerNumber };

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Applies the content type and the limit; raises onValueChanged on a change.
  void SetText(const std::string& text) { Set(text, true); }
  void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType type);
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);

  Text* textComponent() const;
  void SetTextComponent(Text* text);
  // Shown while the text is empty.
  Component* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Component* graphic);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Set(const std::string& text, bool notify);
  std::string Validate(const std::string& text) const;
  void UpdateLabel();

  std::string text_;
  ContentType contentType_ = ContentType::Standard;
  int characterLimit_ = 0;
  Ref<Component> textComponent_;
  Ref<Component> placeholder_;
  bool focused_ = false;
};

}  // namespace engine::ui
