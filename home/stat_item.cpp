#include "home/stat_item.h"

#include "engine/ui/text.h"

void StatItem::SetData(const IAttributeItem* attribute) {
  if (!value) return;
  value->SetText(attribute ? attribute->GetText(false) : std::string());
}
