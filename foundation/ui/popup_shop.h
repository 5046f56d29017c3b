#pragma once
// The shop window the home screen's shop button opens. Its content is laid out by its template.
#include "foundation/ui/popup.h"

namespace engine {
struct Template;
}

class PopupShop : public Popup {
 public:
  // The template registered as "PopupShop": a panel titled "Shop" with a close control.
  static engine::Template MakeTemplate();
};
