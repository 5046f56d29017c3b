/*
 * Builds a full-size cover holding a titled box, and hands back the cover, which is what the game
 * shows or hides. Further content goes into the box through PanelBox.
 */
#include "MiniGame/host/modal_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_widgets.h"

namespace Communication {

engine::GameObject& AddModalPanel(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                  engine::Vector2 size, const std::string& title, float titleDrop, float titleSize) {
  engine::GameObject& cover = widgets::Stretched(scene, parent, name);
  widgets::AddImage(cover, "ui_blocker");
  engine::GameObject& box = widgets::Element(scene, cover.transform(), "Box", {0.5f, 0.5f}, {0.0f, 0.0f}, size);
  widgets::AddImage(box, "ui_panel");
  widgets::Label(scene, box.transform(), "Title", {0.5f, 1.0f}, {0.0f, -titleDrop}, {size.x - 40.0f, 60.0f}, title,
                 titleSize, true);
  // Hidden only after the box and title are in place.
  cover.SetActive(false);
  return cover;
}

// `panel` must be a cover from AddModalPanel, because the box is found by the child name "Box"
// given there.
engine::Transform& PanelBox(engine::GameObject& panel) { return *panel.transform().Find("Box"); }

}  // namespace Communication
