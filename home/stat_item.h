#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "foundation/data/attribute_item.h"
#include "foundation/data/attribute_kind.h"

namespace engine::ui {
class Text;
}

// One stat row of the home screen: shows the hero's entry of the row's attribute kind.
class StatItem : public engine::Component {
 public:
  void RequiredLinks(engine::LinkList& links) override;
  engine::Ref<engine::ui::Text> value;
  IAttribute itemAttribute = IAttribute::ATK;

  void SetData(const IAttributeItem* attribute);
};
