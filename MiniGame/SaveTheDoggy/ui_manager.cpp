/*
 * Writes the level's state into the linked widgets and keeps none of its own, so each call
 * overwrites what was shown before. SetUpCountDownTime puts the gauge and countdown back to full
 * with the timer hidden, and ActiveTimer then reveals it. DisappearUI belongs between two results,
 * since showing one panel does not hide the other.
 */
#include "MiniGame/SaveTheDoggy/ui_manager.h"

#include <string>

#include "MiniGame/SaveTheDoggy/doggy_rules.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace SaveTheDoggy {

namespace {
constexpr engine::Color kStarOn{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr engine::Color kStarOff{0.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void UIManager::RequiredLinks(engine::LinkList& links) {
  links.Add("canvasGroup", canvasGroup);
  links.Add("winGroup", winGroup);
  links.Add("lostGroup", lostGroup);
  links.Add("timer", timer);
  for (size_t i = 0; i < starItem.size(); ++i) links.Add("starItem[" + std::to_string(i) + "]", starItem[i]);
  links.Add("timeText", timeText);
  links.Add("progressEffect", progressEffect);
  links.Add("sliderAmount", sliderAmount);
  links.Add("winPays", winPays);
}

// Leaves the win and lose panels as they are; hiding those is up to DisappearUI.
void UIManager::SetUpCountDownTime() {
  progressEffect->SetFillAmount(1.0f);
  sliderAmount->SetValueWithoutNotify(1.0f);
  timeText->SetText("15");
  timer->SetActive(false);
  for (auto& star : starItem) star->SetColor(kStarOn);
}

void UIManager::ActiveTimer() { timer->SetActive(true); }

void UIManager::UpdateProgressbar(float fill, const std::string& text) {
  progressEffect->SetFillAmount(fill);
  timeText->SetText(text);
}

void UIManager::AdjustSlider(const InkGauge& gauge) {
  sliderAmount->SetValueWithoutNotify(gauge.value());
  // Both colours are written each time, so a star that went dark lights up again when the gauge
  // says so.
  for (int i = 0; i < 3; ++i) starItem[static_cast<size_t>(i)]->SetColor(gauge.StarLit(i) ? kStarOn : kStarOff);
}

void UIManager::ShowingWinUI(int gems) {
  std::string pays(1, '+');  // built piece by piece: g++ 12 warns falsely on "+" + text
  // A pay of 5 reads "+5 gems".
  pays += std::to_string(gems);
  pays += " gems";
  winPays->SetText(pays);
  canvasGroup->SetActive(true);
  winGroup->SetActive(true);
}

void UIManager::ShowingLostUI() {
  canvasGroup->SetActive(true);
  lostGroup->SetActive(true);
}

void UIManager::DisappearUI() {
  canvasGroup->SetActive(false);
  winGroup->SetActive(false);
  lostGroup->SetActive(false);
}

}  // namespace SaveTheDoggy
