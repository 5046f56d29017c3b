#pragma once
// A fresh engine with the tween module, two hosts over it (0.1 s frames, and 0.25 s frames whose
// sums are exact) and one object to move.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/headless_host.h"
#include "engine/tween/tween_manager.h"

namespace tween_test {

class TweenFixture : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::HeadlessHost host{engine, 0.1f};
  engine::HeadlessHost quarter{engine, 0.25f};
  engine::TweenManager& tweens = engine.Get<engine::TweenManager>();
  engine::GameObject& go = engine.scene().CreateObject("mover");
  engine::Transform& tr = go.transform();
};

// A widget shape the helpers work on, standing in for the UI module's.
class FakeWidget : public engine::Component {
 public:
  engine::Vector2 anchoredPosition() const { return anchored; }
  void SetAnchoredPosition(engine::Vector2 p) { anchored = p; }
  float alpha() const { return alphaValue; }
  void SetAlpha(float a) { alphaValue = a; }
  float fillAmount() const { return fill; }
  void SetFillAmount(float f) { fill = f; }
  engine::Color color() const { return tint; }
  void SetColor(engine::Color c) { tint = c; }
  float value() const { return sliderValue; }
  void SetValue(float v) { sliderValue = v; }

  engine::Vector2 anchored{0.0f, 0.0f};
  float alphaValue = 1.0f;
  float fill = 0.0f;
  engine::Color tint = engine::Color::White();
  float sliderValue = 0.0f;
};

}  // namespace tween_test
