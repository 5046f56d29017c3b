#pragma once
// The column that shows one gear piece: its slot view, its name twice (title and under the icon)
// and title/value rows for its attribute entries. Shared by the equipped-piece window and both
// halves of the comparison window.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine
namespace engine::ui {
class Text;
}

class EquipmentItem;

inline constexpr int kGearPanelRows = 8;

struct GearPanelParts {
  std::vector<engine::Ref<engine::ui::Text>> titles;
  std::vector<engine::Ref<engine::ui::Text>> values;
  engine::Ref<engine::ui::Text> name;
  engine::Ref<engine::ui::Text> nameUnderIcon;
  engine::Ref<EquipmentItem> item;
  engine::Ref<engine::ui::Text> heading;  // empty without one
};

// `heading`, when not empty, goes above the piece and says which piece the column shows.
// Titles are never wrapped: every attribute's whole title fits its box.
GearPanelParts BuildGearPanel(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                              engine::Vector2 position, float width, const std::string& heading = {});

// The share of a row that its title takes; the value has the rest.
inline constexpr float kGearTitleShare = 0.68f;
inline constexpr float kGearRowFontSize = 18.0f;

// Blanks the rows from `used` on, so a shorter piece never shows the last piece's extra rows.
void ClearRowsFrom(const std::vector<engine::Ref<engine::ui::Text>>& titles,
                   const std::vector<engine::Ref<engine::ui::Text>>& values, size_t used);
