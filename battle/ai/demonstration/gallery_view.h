#pragma once
// The gallery seen from above on a canvas: walls, doors (open, closed or locked), the art still
// there, the van, the office and the homes, each agent as a marker that faces where it walks with
// its name and its running node beneath, and the board's clock at the top. Markers move only when
// their agent did, and labels change only when their text does.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

class BTAgent;

class GalleryView : public engine::Component {
 public:
  // The floor's corner and size in world units, and how many pixels a unit takes on the canvas.
  engine::Vector3 floorOrigin;
  engine::Vector2 floorSize{24.0f, 36.0f};
  float pixelsPerUnit = 20.0f;
  engine::Vector2 floorCentreOnCanvas{0.0f, -40.0f};

  // Where a floor point lands on the canvas, as an offset from its centre.
  engine::Vector2 CanvasPoint(engine::Vector3 world) const;

  // Things that show what they are and stay put (or follow what they stand for).
  void AddWall(engine::GameObject& wall, engine::Vector2 size);
  void AddDoor(engine::GameObject& door, engine::Vector2 size);
  void AddThing(engine::GameObject& thing, const std::string& sprite, const std::string& caption);
  void AddAgent(BTAgent& agent, const std::string& sprite);

 protected:
  void LateUpdate() override;

 private:
  struct Shown {
    engine::Ref<engine::GameObject> subject;
    engine::Ref<engine::GameObject> marker;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::GameObject> nose;
    engine::Ref<BTAgent> agent;
    std::string caption;
    std::string shownText;
    engine::Vector2 shownAt{1e9f, 1e9f};
    engine::Vector3 shownFacing;
    bool door = false;
    int doorState = -1;
  };
  engine::GameObject& Marker(const std::string& name, engine::Vector2 size);
  void Place(Shown& shown);

  std::vector<Shown> shown_;
};
