#pragma once
// Esc, a phone's back button, in a mini-game: it closes the panel in front (the last one added
// among those showing), does nothing while a modal panel shows (a win waits for its button, which
// pays it), and otherwise presses the game's own back or home button. On every game panel; while
// it lives the windows of the home behind the game leave Esc to it.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

class UIManager;

namespace Communication {

class BackKey : public engine::Component {
 public:
  // A panel Esc closes while it shows, by `close` (the panel's own close or cancel action).
  void AddClosable(engine::GameObject& panel, std::function<void()> close);
  // A panel Esc must not get past while it shows.
  void AddModal(engine::GameObject& panel);
  // The game's back or home button, pressed by Esc when nothing is in front.
  void SetBack(engine::ui::Button& button);

  // What one press of Esc does now (Update calls it on the key).
  void Press();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Closable {
    engine::Ref<engine::GameObject> panel;
    std::function<void()> close;
  };
  std::vector<Closable> closables_;
  std::vector<engine::Ref<engine::GameObject>> modals_;
  engine::Ref<engine::ui::Button> back_;
  engine::Ref<UIManager> claimedFrom_;
};

}  // namespace Communication
