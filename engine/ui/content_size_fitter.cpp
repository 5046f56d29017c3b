/*
 * Resizes the object's rectangle to its content's preferred size on the axes that ask for it, and
 * is on the UI system's list of fitters only while enabled.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void ContentSizeFitter::SetLayoutSize() {
  if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return;
  Vector2 preferred;
  // The layout group wins when both are present, so a background graphic beside it has no say in
  // the size.
  if (LayoutGroup* group = GetComponent<LayoutGroup>()) {
    preferred = group->PreferredSize();
  } else if (Graphic* graphic = GetComponent<Graphic>()) {
    preferred = graphic->PreferredSize();
  } else {
    return;
  }
  const Vector2 size = rt->size();
  if (horizontalFit == FitMode::PreferredSize && size.x != preferred.x)
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
  if (verticalFit == FitMode::PreferredSize && size.y != preferred.y)
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

void ContentSizeFitter::OnEnable() { engine().Get<UiSystem>().RegisterFitter(this); }

void ContentSizeFitter::OnDisable() {
  // The lookup may come back null, and then there is no list to leave.
  if (UiSystem* ui = engine().Find<UiSystem>()) ui->UnregisterFitter(this);
}

}  // namespace engine::ui
