#pragma once
// The level the bridge hands over, on screen: its label, and its dot layout loaded by address
// and laid out under the level holder. The bridge's main component for OneLine.
#include <cstdint>
#include <memory>

#include "MiniGame/OneLine/level_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace OneLine {

class UICtrl1;

class LevelCtrl1 : public engine::Component {
 public:
  void RequiredLinks(engine::LinkList& links) override;

  // Links its template sets, always: listed in RequiredLinks, checked once when the template is
  // built, then used as they are.
  engine::Ref<engine::ui::Text> _text;
  engine::Ref<engine::GameObject> levelHolder;
  engine::Ref<UICtrl1> uICtrl;

  int32_t level = 0;  // the stored level, set by the bridge before the load
  engine::Ref<engine::GameObject> dots;  // root of the laid-out dot layout
  bool dotsInstantiated = false;

  // The bridge's call: the label, and the dot layout's load.
  void LoadLevel() { SetUp(); }
  void SetUp();

  // The number both of this level's assets carry: the stored level mapped onto the shipped
  // levels, + 1.
  int assetNumber() const { return assetNumber_; }
  const DotLayout* layout() const { return layout_.get(); }
  // A dot of the laid-out layout, or null.
  engine::GameObject* Dot(int index) const;

 private:
  engine::Routine LoadDots();
  void LayOut(const DotLayout& layout);

  int assetNumber_ = 1;
  std::shared_ptr<const DotLayout> layout_;
};

}  // namespace OneLine
