#pragma once
// One bottle on screen: its glass (the tap target) and five slot images, slot 0 on top. It shows
// what the board holds and animates a pour slot by slot; the board's rules decide everything.
#include <array>
#include <functional>
#include <vector>

#include "MiniGame/WaterSort/water_board.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/tween/tween.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace WaterSort {

engine::Color ToEngineColor(WaterColor color);

class Bottle : public engine::Component {
 public:
  void RequiredLinks(engine::LinkList& links) override;

  static constexpr float kStep = 0.1f;  // seconds per slot of a pour

  // Set by CreateBottle, always: listed in RequiredLinks and used as they are.
  std::array<engine::Ref<engine::ui::Image>, kMaxWater> listWaterItem;
  engine::Ref<engine::ui::Image> waterBg;
  engine::Ref<engine::GameObject> water;  // the liquid group, turned during a pour
  engine::Ref<engine::ui::Button> bottleBtn;

  int index = 0;
  bool isFull = false;
  std::function<void(int)> onTapped;  // the board's tap handler, given this bottle's index

  // Paints every slot as the board has it, at rest.
  void SetData(const BottleContent& content);
  // The colour slot `slot` shows now.
  WaterColor ColorAt(int slot) const { return shown_[static_cast<size_t>(slot)]; }
  engine::Vector2 SlotPosition(int slot) const;  // in the bottle's parent, at rest

  // Filling: paint slot `from` at once and fill it, then the one above, down to slot `to`.
  // Draining: empty slot `from`, then the one below, through slot `to`.
  void Fill(int from, int to, WaterColor color);
  void Drain(int from, int to);

  // The place the layout gave this bottle; a pour always brings it back here.
  engine::Vector2 home;
  void KillMotion();
  void Keep(engine::Tween tween) { motion_.push_back(std::move(tween)); }
  void SetTappable(bool on);

  // Binds the glass's click to the tap; the template calls it once its links are set.
  void Bind();

 private:
  void OnClickBottle();
  void Paint(int slot, WaterColor color, float fill);

  std::array<WaterColor, kMaxWater> shown_{};
  std::vector<engine::Tween> motion_;
};

}  // namespace WaterSort

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace WaterSort {

// The bottle template: a glass of kBottleSize with its five slots, under `parent`.
inline constexpr engine::Vector2 kBottleSize{64.0f, 200.0f};
Bottle& CreateBottle(engine::Scene& scene, engine::Transform& parent, int index);

}  // namespace WaterSort
