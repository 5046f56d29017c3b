/*
 * Keeps a string that fits the content type and character limit, and edits it from the frame's
 * typing while focused. Changes to the text go through Set, which validates, refreshes the label
 * and optionally notifies. A click or a selection gives focus; losing the selection, being
 * disabled or becoming non-interactable ends the edit through DeactivateInputField, which raises
 * onEndEdit.
 */
#include "engine/ui/input_field.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

// Length in bytes of the UTF-8 sequence that starts with this byte (1 for a stray byte).
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  // Bytes from 0xF8 up fail the test above and land here as 1; continuation bytes (0x80 to 0xBF)
  // reach the last return.
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::vector<std::string> SplitCharacters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    size_t n = SequenceLength(static_cast<unsigned char>(s[i]));
    if (i + n > s.size()) n = s.size() - i;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

Text* InputField::textComponent() const { return static_cast<Text*>(textComponent_.Get()); }

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text ? text->ref() : Ref<Component>();
  if (text) text->SetRichText(false);  // what the player types is shown as typed
  UpdateLabel();
}

void InputField::SetPlaceholder(Component* graphic) {
  placeholder_ = graphic ? graphic->ref() : Ref<Component>();
  UpdateLabel();
}

void InputField::SetContentType(ContentType type) {
  contentType_ = type;
  // The present text is put through the new rule, so "a1-2" turns into "12" on a switch to
  // integers.
  Set(text_, true);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit > 0 ? limit : 0;
  Set(text_, true);
}

std::string InputField::Validate(const std::string& text) const {
  std::string out;
  int count = 0;
  for (const std::string& ch : SplitCharacters(text)) {
    // Only kept characters count: as an integer with limit 2, "a1b2" still gives "12".
    if (characterLimit_ > 0 && count >= characterLimit_) break;
    if (contentType_ == ContentType::IntegerNumber) {
      const bool digit = ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
      // The minus must be the first character kept, not the first typed: "x-5" gives "-5".
      const bool leadingMinus = ch == "-" && out.empty();
      if (!digit && !leadingMinus) continue;
    } else if (ch == "\n" || ch == "\r") {
      continue;  // one line only
    }
    out += ch;
    ++count;
  }
  return out;
}

void InputField::Set(const std::string& text, bool notify) {
  std::string valid = Validate(text);
  if (valid == text_) return;
  text_ = std::move(valid);
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent()) label->SetText(text_);
  if (Component* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  engine().Get<EventSystem>().SetSelectedGameObject(&gameObject());
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that deactivates the field again does not raise it
  // twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() {
  if (IsInteractable()) focused_ = true;
}

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (EventSystem* es = engine().Find<EventSystem>(); es && es->currentSelectedGameObject() == &gameObject())
    es->SetSelectedGameObject(nullptr);
  // Covers a field that is focused without being the selected object; if deselecting already ended
  // the edit, this does nothing.
  DeactivateInputField();
}

void InputField::Update() {
  if (!focused_) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  // The frame's typing in the order it came; the field tells its listeners once what it now holds.
  const std::string before = text_;
  bool returned = false;
  // Set stays silent inside the loop: typing "ab" and Backspace into an empty field raises one
  // event, with "a", and typing that cancels itself out raises none.
  for (const Input::Typed& typed : engine().Get<Input>().typingThisFrame()) {
    if (typed.key == Key::None) {
      Set(text_ + typed.text, false);
    } else if (typed.key == Key::Backspace && !text_.empty()) {
      std::vector<std::string> chars = SplitCharacters(text_);
      chars.pop_back();
      std::string shorter;
      for (const std::string& c : chars) shorter += c;
      Set(shorter, false);
    } else if (typed.key == Key::Return) {
      returned = true;
      // Whatever was typed after Return in the same frame is dropped.
      break;
    }
  }
  if (text_ != before) onValueChanged.Invoke(text_);
  if (returned) {
    if (EventSystem* es = engine().Find<EventSystem>(); es && es->currentSelectedGameObject() == &gameObject())
      es->SetSelectedGameObject(nullptr);  // deselecting ends the edit
    DeactivateInputField();
  }
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  // Repeated each frame, so a label or placeholder altered elsewhere goes back to matching the
  // text.
  UpdateLabel();
}

}  // namespace engine::ui
