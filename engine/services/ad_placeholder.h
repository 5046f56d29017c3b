#pragma once
// The full-screen stand-in advertisement the network shows in the window, as a real network's SDK
// shows its own screen: a dark panel over everything (it takes every touch), the title
// "Advertisement", a countdown and a close control. The close is always there; closing a rewarded
// ad before its countdown has run out forfeits the reward. Tapping the ad counts as a click.
//
// The network makes it (a root object that survives scene loads) on its first presentation and
// it follows the network's presentation every frame. Main thread only.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Text;
}

namespace engine {

class AdNetwork;
struct AdPresentation;
class Scene;

class AdPlaceholder : public Component {
 public:
  static constexpr const char* kObjectName = "Ad Placeholder";
  // Above every canvas the game makes.
  static constexpr int kSortingOrder = 32000;

  static AdPlaceholder& Create(Scene& scene, AdNetwork& network);

  explicit AdPlaceholder(AdNetwork& network) : network_(network) {}

  // What the countdown reads for a presentation.
  static std::string CountdownText(const AdPresentation& presentation);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Follow();

  AdNetwork& network_;
  Ref<GameObject> overlay_;
  Ref<ui::Text> countdown_;
};

}  // namespace engine
