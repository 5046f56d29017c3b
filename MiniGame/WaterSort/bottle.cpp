/*
 * Shows one bottle and animates its liquid, and builds the bottle's widgets. SetData paints a
 * state at once, while Fill and Drain run one tween per slot, each starting the next when it
 * completes. Every change of a slot's colour goes through Paint, which also records it in shown_
 * for ColorAt. CreateBottle must set the links before Bind, and taps then travel from the button
 * through OnClickBottle to onTapped.
 */
#include "MiniGame/WaterSort/bottle.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/log/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace WaterSort {

engine::Color ToEngineColor(WaterColor color) {
  const WaterRgba c = ColorOf(color);
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

void Bottle::Bind() {
  bottleBtn->onClick.Subscribe(this, &Bottle::OnClickBottle);
}

void Bottle::OnClickBottle() {
  engine::LogInfo("Click on bottle" + std::to_string(index));
  // The handler may be unset, and calling an empty std::function would throw.
  if (onTapped) onTapped(index);
}

void Bottle::SetTappable(bool on) {
  bottleBtn->SetInteractable(on);
}

void Bottle::SetData(const BottleContent& content) {
  isFull = content.isFull;
  for (int slot = 0; slot < kMaxWater; ++slot) {
    const WaterColor color = content.slots[static_cast<size_t>(slot)];
    Paint(slot, color, color == WaterColor::none ? 0.0f : 1.0f);
  }
}

void Bottle::Paint(int slot, WaterColor color, float fill) {
  // Recorded before the image is looked up, so ColorAt answers correctly even if the image is
  // gone.
  shown_[static_cast<size_t>(slot)] = color;
  if (auto* image = listWaterItem[static_cast<size_t>(slot)].Get()) {
    image->SetColor(ToEngineColor(color));
    image->SetFillAmount(fill);
  }
}

// Starts from `home`, not the current position, so the result stays the same while the bottle is
// moved during a pour.
engine::Vector2 Bottle::SlotPosition(int slot) const {
  engine::Vector2 at = home;
  if (auto* image = listWaterItem[static_cast<size_t>(slot)].Get())
    if (auto* rect = image->gameObject().GetComponent<engine::ui::RectTransform>()) {
      const engine::Vector2 offset = rect->anchoredPosition();
      at = {home.x + offset.x, home.y + offset.y};
    }
  return at;
}

// Works upwards, as slot 0 is on top: Fill(4, 2) fills 4, 3, then 2, taking about 0.3 seconds. If
// `from` is not above `to`, just the one slot is filled.
void Bottle::Fill(int from, int to, WaterColor color) {
  if (from < 0 || from >= kMaxWater) return;
  auto* image = listWaterItem[static_cast<size_t>(from)].Get();
  Paint(from, color, 0.0f);
  if (!image) return;
  // The callback holds a reference instead of `this`, because the bottle may be destroyed before
  // the tween ends.
  auto self = RefAs<Bottle>();
  engine().Get<engine::TweenManager>().DOFillAmount(*image, 1.0f, kStep).OnComplete([self, from, to, color] {
    if (auto* bottle = self.Get(); bottle && from > to) bottle->Fill(from - 1, to, color);
  });
}

// The mirror of Fill: Drain(1, 3) empties 1, 2, then 3.
void Bottle::Drain(int from, int to) {
  if (from < 0 || from >= kMaxWater) return;
  auto* image = listWaterItem[static_cast<size_t>(from)].Get();
  if (!image) return;
  auto self = RefAs<Bottle>();
  engine().Get<engine::TweenManager>().DOFillAmount(*image, 0.0f, kStep).OnComplete([self, from, to] {
    auto* bottle = self.Get();
    if (!bottle) return;
    // The colour is cleared only once the slot has run empty, so the liquid keeps its colour while
    // it sinks and ColorAt still reports it until then.
    bottle->Paint(from, WaterColor::none, 0.0f);
    engine::LogInfo("Tween Complete");
    if (from < to) bottle->Drain(from + 1, to);
  });
}

// Stops the tweens given to Keep. Those started by Fill and Drain are not in motion_ and are not
// touched.
void Bottle::KillMotion() {
  for (engine::Tween& tween : motion_) tween.Kill();
  motion_.clear();
}

void Bottle::RequiredLinks(engine::LinkList& links) {
  for (size_t slot = 0; slot < listWaterItem.size(); ++slot)
    links.Add("listWaterItem[" + std::to_string(slot) + "]", listWaterItem[slot]);
  links.Add("waterBg", waterBg);
  links.Add("water", water);
  links.Add("bottleBtn", bottleBtn);
}

}  // namespace WaterSort

#include "engine/core/scene.h"
#include "foundation/ui/ui_widgets.h"

namespace WaterSort {

Bottle& CreateBottle(engine::Scene& scene, engine::Transform& parent, int index) {
  const engine::Vector2 centre{0.5f, 0.5f};
  engine::GameObject& object =
      widgets::Element(scene, parent, "Bottle" + std::to_string(index), centre, {0.0f, 0.0f}, kBottleSize);
  auto& glass = widgets::AddImage(object, "water_sort_glass");
  auto& button = object.AddComponent<engine::ui::Button>();
  button.SetTargetGraphic(&glass);
  engine::GameObject& group = widgets::Stretched(scene, object.transform(), "Water");
  auto& bottle = object.AddComponent<Bottle>();
  bottle.index = index;
  bottle.waterBg = glass.RefAs<engine::ui::Image>();
  bottle.bottleBtn = button.RefAs<engine::ui::Button>();
  bottle.water = group.ref();
  // The centres run from 70 for slot 0 down to -70 for slot 4, in steps of 35 with units 36 high.
  for (int slot = 0; slot < kMaxWater; ++slot) {
    // Slot 4 sits on the bottom; the units overlap by a pixel so a column reads as one liquid.
    engine::GameObject& unit = widgets::Element(scene, group.transform(), std::to_string(slot), centre,
                                                {0.0f, 72.0f - 35.0f * static_cast<float>(slot) - 2.0f}, {50.0f, 36.0f});
    auto& image = widgets::AddImage(unit, "water_sort_unit");
    image.SetFilled(engine::ui::Image::FillMethod::Vertical, 0, 0.0f);
    // The units lie over the glass, so they must let taps through to its button.
    image.SetRaycastTarget(false);
    bottle.listWaterItem[static_cast<size_t>(slot)] = image.RefAs<engine::ui::Image>();
  }
  // Needs bottleBtn, so it comes after the links are set. Calling it again would subscribe the
  // click a second time.
  bottle.Bind();
  return bottle;
}

}  // namespace WaterSort
