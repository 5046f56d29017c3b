#pragma once
// The shop window the home screen's shop button opens. The store lists no products on this
// platform, so the window says so plainly rather than opening blank.
#include "foundation/ui/popup.h"

namespace engine {
struct Template;
}

class PopupShop : public Popup {
 public:
  static constexpr const char* kNoOffersText = "No offers are available here.";
  // The template registered as "PopupShop": a panel titled "Shop" with a close control, a picture
  // ("Empty") and the no-offers line ("Message").
  static engine::Template MakeTemplate();
};
