#pragma once
// The game's screen around the level: the countdown (its ring and text), the ink gauge with its
// three stars, and the win and lose panels. It shows the models' state; it decides nothing.
#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace SaveTheDoggy {

class InkGauge;

class UIManager : public engine::Component {
 public:
  // Set by the template, always: listed in RequiredLinks and used as they are.
  engine::Ref<engine::GameObject> canvasGroup, winGroup, lostGroup, timer;
  std::array<engine::Ref<engine::ui::Image>, 3> starItem;
  engine::Ref<engine::ui::Text> timeText;
  engine::Ref<engine::ui::Image> progressEffect;
  engine::Ref<engine::ui::Slider> sliderAmount;
  engine::Ref<engine::ui::Text> winPays;  // what Next will pay

  void RequiredLinks(engine::LinkList& links) override;

  void SetUpCountDownTime();
  void ActiveTimer();
  // The ring and text as the countdown stands.
  void UpdateProgressbar(float fill, const std::string& text);
  void AdjustSlider(const InkGauge& gauge);
  void ShowingWinUI(int gems);
  void ShowingLostUI();
  void DisappearUI();
};

}  // namespace SaveTheDoggy
