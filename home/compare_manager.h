#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "foundation/data/attribute_item.h"
#include "foundation/data/gear.h"
#include "foundation/ui/popup.h"

class CurrentEquipment;
class NewEquipment;

// The comparison window a manual dummy hit opens: the equipped piece beside the new one, with
// arrows on the new values; keep discards the new piece, change equips it.
class CompareManager : public Popup {
 public:
  static engine::Template MakeTemplate();
  void RequiredLinks(engine::LinkList& links) override;
  static constexpr const char* kDownArrow = "<sprite name=\"down-arrow\">";
  static constexpr const char* kUpArrow = "<sprite name=\"up-arrow\">";

  // The value text of a new entry beside the old piece's entry of the same kind (none: no arrow).
  static std::string CompareText(const IAttributeItem& newEntry, const IAttributeItem* oldEntry);
  // Whether the new value reads differently from the equipped one (only then does it get an arrow).
  static bool ShownDifferently(const IAttributeItem& newEntry, const IAttributeItem* oldEntry);

  std::string redarrow = "home";
  std::string greenarrow = "home";
  engine::Ref<CurrentEquipment> currentEquipment;
  engine::Ref<NewEquipment> newEquipment;
  std::function<void()> ExactEquip;
  std::function<void()> ChangeEquip;

  void FillData2(const Gear& currentEquip, const Gear& newEquip);
  void ExactEquipment();
  void ChangeEquipment();
  void Close();
  // The window has no close control: backing out keeps the equipped piece, as "Keep" does.
  void Back() override { ExactEquipment(); }

  const std::optional<Gear>& offered() const { return gear; }

 protected:
  void Awake() override;

 private:
  std::optional<Gear> gear;
};
