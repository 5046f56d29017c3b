/*
 * Shows an attribute's text in its row, or clears the row when given null.
 */
#include "home/stat_item.h"

#include "engine/core/links.h"
#include "engine/ui/text.h"

void StatItem::SetData(const IAttributeItem* attribute) {
  value->SetText(attribute ? attribute->GetText(false) : std::string());
}

void StatItem::RequiredLinks(engine::LinkList& links) {
  links.Add("value", value);
}
