/*
 * Opens a pick list on the root canvas and feeds the chosen index back into the value and its
 * caption. Show builds a click catcher first, then the list with one button per option. An item's
 * click goes through OnItemChosen, while a click on the catcher only calls Hide. The list
 * reference doubles as the expanded state. An open list is not rebuilt, so later changes to the
 * options appear the next time it opens.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

// Closes the list when the player clicks beside it.
class DropdownBlocker : public Component, public IPointerClickHandler {
 public:
  explicit DropdownBlocker(Ref<Component> owner) : owner_(std::move(owner)) {}
  void OnPointerClick(PointerEventData&) override {
    if (auto* d = static_cast<Dropdown*>(owner_.Get())) d->Hide();
  }

 private:
  // Stored as the base type, so the static_cast above holds only because Show passes a Dropdown.
  // If the owner is gone, the click does nothing.
  Ref<Component> owner_;
};

RectTransform& AddRect(GameObject& go) { return go.AddComponent<RectTransform>(); }

}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options.push_back({t, nullptr});
  RefreshShownValue();
}

// The value goes back to 0 without raising onValueChanged, and the caption turns blank.
void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

Text* Dropdown::captionText() const { return static_cast<Text*>(caption_.Get()); }

void Dropdown::SetCaptionText(Text* text) {
  caption_ = text ? text->ref() : Ref<Component>();
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  Text* caption = captionText();
  if (!caption) return;
  // The options are public and can be edited directly, which may leave the value outside them; the
  // caption is then blanked instead of reading past the end.
  const bool valid = value_ >= 0 && value_ < static_cast<int>(options.size());
  caption->SetText(valid ? options[static_cast<size_t>(value_)].text : std::string());
}

void Dropdown::Set(int v, bool notify) {
  if (options.empty()) return;
  const int clamped = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  // With three options, 7 clamps to 2. If 2 was already chosen, only the caption is refreshed and
  // no event is raised.
  if (clamped == value_) {
    RefreshShownValue();
    return;
  }
  value_ = clamped;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  Show();
}

void Dropdown::OnItemChosen(int index) {
  // Closing first means listeners of onValueChanged already see the drop-down as collapsed.
  Hide();
  SetValue(index);
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The list and blocker hang under the root canvas, not under this object, so they must be
  // removed explicitly.
  Hide();
}

void Dropdown::Show() {
  if (IsExpanded() || options.empty()) return;
  Canvas* canvas = rectTransform().rootCanvas();
  if (!canvas) return;
  Scene& s = scene();
  Transform* root = &canvas->transform();
  RectTransform& canvasRect = canvas->rectTransform();

  // Behind the list, over everything else on the canvas.
  GameObject& blocker = s.CreateObject("Blocker", root);
  AddRect(blocker).StretchToParent();
  Image& blockerImage = blocker.AddComponent<Image>();
  blockerImage.SetColor(Color::Clear());
  blocker.AddComponent<DropdownBlocker>(ref());
  blocker_ = blocker.ref();

  // The list hangs below the drop-down, as wide as it, moved up if it would leave the canvas.
  const Affine2D toCanvas = rectTransform().LocalToCanvas();
  const Rect own = rectTransform().rect();
  const Vector2 bottomLeft = toCanvas.Apply({own.x, own.y});
  const Vector2 bottomRight = toCanvas.Apply({own.XMax(), own.y});
  // Measured between the transformed corners, so any scaling between the drop-down and the canvas
  // is included.
  const float width = (bottomRight - bottomLeft).Magnitude();
  const float height = itemHeight * static_cast<float>(options.size());
  const Rect canvasArea = canvasRect.rect();
  float top = bottomLeft.y;
  // With the canvas bottom at -300, a drop-down bottom at -250 and a height of 120, the list would
  // reach -370, so its top moves up to -180. A list taller than the canvas starts at the canvas
  // top and runs off the bottom.
  if (top - height < canvasArea.y) top = std::min(canvasArea.YMax(), canvasArea.y + height);

  GameObject& list = s.CreateObject("Dropdown List", root);
  RectTransform& listRect = AddRect(list);
  listRect.SetPivot({0.0f, 1.0f});
  listRect.SetSizeDelta({width, height});
  listRect.SetAnchoredPosition({bottomLeft.x, top});
  list.AddComponent<Image>().SetColor(Color::FromBytes(245, 245, 245));
  list_ = list.ref();

  for (size_t i = 0; i < options.size(); ++i) {
    const int index = static_cast<int>(i);
    GameObject& item = s.CreateObject("Item " + std::to_string(i) + ": " + options[i].text, &list.transform());
    RectTransform& itemRect = AddRect(item);
    // Stretched along the list's top edge and offset downwards: at a height of 40, item 2 has its
    // top at -80.
    itemRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    itemRect.SetPivot({0.5f, 1.0f});
    itemRect.SetSizeDelta({0.0f, itemHeight});
    itemRect.SetAnchoredPosition({0.0f, -itemHeight * static_cast<float>(i)});
    Image& background = item.AddComponent<Image>();
    background.SetColor(index == value_ ? Color::FromBytes(200, 220, 255) : Color::FromBytes(245, 245, 245));
    Button& button = item.AddComponent<Button>();
    button.onClick.Subscribe(*this, [this, index] { OnItemChosen(index); });

    GameObject& label = s.CreateObject("Item Label", &item.transform());
    RectTransform& labelRect = AddRect(label);
    labelRect.StretchToParent();
    labelRect.SetOffsetMin({10.0f, 0.0f});
    Text& text = label.AddComponent<Text>();
    text.SetText(options[i].text);
    text.SetFontSize(itemFontSize);
    text.SetColor(Color::Black());
    text.SetAlignment(TextAnchor::MiddleLeft);
    // Hits pass the label by and land on the item's own image, which sits beside the button.
    text.SetRaycastTarget(false);
  }
}

void Dropdown::Hide() {
  if (GameObject* list = list_.Get()) scene().Destroy(*list);
  if (GameObject* blocker = blocker_.Get()) scene().Destroy(*blocker);
  // Cleared at once, so IsExpanded turns false here whenever the destruction itself takes effect.
  // A second Hide finds nothing to do.
  list_.Reset();
  blocker_.Reset();
}

}  // namespace engine::ui
