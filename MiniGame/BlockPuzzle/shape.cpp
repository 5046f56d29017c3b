/*
 * Lays out a shape as a centred grid of square objects that are reused between calls. CreateShape
 * walks the cells row by row, takes the next pooled square for each true one, makes a new one only
 * when the pool runs out, and hides the surplus. used_ marks how much of the pool belongs to the
 * current shape, and Squares returns just that part.
 */
#include "MiniGame/BlockPuzzle/shape.h"

#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace BlockPuzzle {

namespace {

constexpr engine::Color kSquare = {0.36f, 0.80f, 0.95f, 1.0f};
constexpr engine::Color kRed = {0.90f, 0.22f, 0.22f, 0.85f};

}  // namespace

// A reused square may still be red from its last drag, so the overlay is cleared each time.
void SquareShape::SetUp() { SetRed(false); }

void SquareShape::SetRed(bool on) {
  squareRed->gameObject().SetActive(on);
}

void SquareShape::RequiredLinks(engine::LinkList& links) {
  links.Add("squareImage", squareImage);
  links.Add("squareRed", squareRed);
}

void Shape::CreateShape(const ShapeDefinition& shapeDefinition) {
  // Only the address is kept; ShapeManager compares it with the slot's shape to skip needless
  // rebuilds.
  curShapeSO_ = &shapeDefinition;
  const float pitch = squareSize + squareOffset;
  // Centred on the slot, so the shape grows about its middle when picked up.
  const float left = -0.5f * static_cast<float>(shapeDefinition.numCol - 1) * pitch;
  // Rows run downwards from a positive top. With a pitch of 54, three rows sit at 54, 0 and -54,
  // and two at 27 and -27.
  const float top = 0.5f * static_cast<float>(shapeDefinition.numRow - 1) * pitch;
  used_ = 0;
  for (int i = 0; i < shapeDefinition.numRow; ++i)
    for (int j = 0; j < shapeDefinition.numCol; ++j) {
      if (!shapeDefinition.At(i, j)) continue;
      if (used_ == curShape_.size()) {
        engine::BuildScope build(scene());  // the square's links are checked as it is made
        engine::GameObject& object = scene().CreateObject("Square", &transform());
        auto& rect = object.AddComponent<engine::ui::RectTransform>();
        rect.SetSizeDelta({squareSize, squareSize});
        auto& image = object.AddComponent<engine::ui::Image>();
        image.SetSprite("rounded_white");
        image.SetColor(kSquare);
        auto& square = object.AddComponent<SquareShape>();
        square.squareImage = image.RefAs<engine::ui::Image>();
        engine::GameObject& red = scene().CreateObject("Red", &object.transform());
        red.AddComponent<engine::ui::RectTransform>().StretchToParent();
        auto& redImage = red.AddComponent<engine::ui::Image>();
        redImage.SetSprite("rounded_white");
        redImage.SetColor(kRed);
        // The overlay covers the whole square, so it is kept from catching the pointer itself.
        redImage.SetRaycastTarget(false);
        square.squareRed = redImage.RefAs<engine::ui::Image>();
        curShape_.push_back(square.RefAs<SquareShape>());
      }
      SquareShape* square = curShape_[used_++].Get();
      // A square that no longer exists still uses up its pool place, and its cell is left undrawn.
      if (!square) continue;
      square->gameObject().SetActive(true);
      square->SetUp();
      square->gameObject().GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(
          {left + static_cast<float>(j) * pitch, top - static_cast<float>(i) * pitch});
    }
  // A smaller shape after a larger one leaves squares over; they stay pooled but hidden.
  for (size_t k = used_; k < curShape_.size(); ++k)
    if (SquareShape* square = curShape_[k].Get()) square->gameObject().SetActive(false);
}

std::vector<SquareShape*> Shape::Squares() {
  std::vector<SquareShape*> out;
  for (size_t k = 0; k < used_ && k < curShape_.size(); ++k)
    if (SquareShape* square = curShape_[k].Get()) out.push_back(square);
  return out;
}

}  // namespace BlockPuzzle
